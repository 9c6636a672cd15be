/*
 * Turns the argument list into a CCommandLineRequest. It parses with QCommandLineParser over the
 * option table and snapshots the result into CGiven. Help and version are answered first. Then
 * exactly one command is chosen, options that do not go with it are rejected, and at least one
 * FILE is required. Last, each option's value is read in a fixed order. The first error stops the
 * parse and becomes a UsageError answer carrying its message, so later fields keep their defaults.
 */
#include "app/CommandLineRequest.h"

#include "app/ReportTarget.h"
#include "app/XlsxCommand.h"
#include "io/FileName.h"
#include "io/LabelLanguage.h"
#include "io/PriceListCsv.h"
#include "io/TrafficNames.h"
#include "model/Requirement.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Cli;

namespace {

// What the parser found, by option.
class CGiven {
public:
    // Reads every option once. Only options that take a value have their value fetched; switches
    // keep an empty QString.
    explicit CGiven(const QCommandLineParser& parser) {
        for (const COptionRow& row : Options()) {
            const size_t n = static_cast<size_t>(row.eOption);
            m_set[n] = parser.isSet(QLatin1String(row.name));
            // A switch has no value to ask for (newer Qt warns on stderr when asked).
            if (TakesValue(row)) {
                m_values[n] = parser.value(QLatin1String(row.name));
            }
        }
    }
    bool Set(EOption e) const { return m_set[static_cast<size_t>(e)]; }
    const QString& Value(EOption e) const { return m_values[static_cast<size_t>(e)]; }

private:
    // Value-initialised, so every option starts as not given.
    std::array<bool, kOptionCount> m_set{};
    std::array<QString, kOptionCount> m_values;
};

QString Dashed(EOption e) {
    return QStringLiteral("--") + QLatin1String(Row(e).name);
}

// "--gos: "2" is not": a value's error starts with its option and the value as given.
QString ValueError(EOption e, const QString& value) {
    return Dashed(e) + QStringLiteral(": \"") + value + QStringLiteral("\" ");
}

// Only the answer kind and text are set; every other field keeps CCommandLineRequest's defaults.
CCommandLineRequest Answer(CCommandLineRequest::EAnswer eAnswer, const QString& text = {}) {
    CCommandLineRequest request;
    request.eAnswer = eAnswer;
    request.strText = text;
    return request;
}

CCommandLineRequest UsageError(const QString& message) {
    return Answer(CCommandLineRequest::EAnswer::UsageError, message);
}

// The one command the options ask for; --xlsx makes --fit write the spreadsheet.
bool CommandOf(const CGiven& given, ECommand* pCommand, QString* pError) {
    QStringList modes;
    QStringList givenModes;
    *pCommand = kNoCommand;
    for (const COptionRow& row : Options()) {
        if (row.eCommand == kNoCommand) {
            continue;
        }
        modes << Dashed(row.eOption);
        if (given.Set(row.eOption)) {
            givenModes << Dashed(row.eOption);
            *pCommand = row.eCommand;
        }
    }
    if (givenModes.size() > 1) {
        *pError = Listed(modes, QStringLiteral("and")) + QStringLiteral(" do not combine");
        return false;
    }
    if (*pCommand == kFit && given.Set(EOption::Xlsx)) {
        *pCommand = kXlsx;
    }
    return true;
}

// The first option given that does not go with the command, said with those it goes with.
QString Misplaced(const CGiven& given, ECommand command) {
    for (const COptionRow& row : Options()) {
        if (!given.Set(row.eOption) || (row.commands & command) != 0) {
            continue;
        }
        if (command == kXlsx && (row.commands & kFit) != 0) {
            return Dashed(row.eOption) +
                   QStringLiteral(" does not go with --xlsx (the spreadsheet is the output)");
        }
        return Dashed(row.eOption) + QStringLiteral(" goes with ") + CommandsPhrase(row.commands);
    }
    return command == kNoCommand
               ? CommandsPhrase(kFit | kReport | kCalls | kErlang) + QStringLiteral(" is needed")
               : QString();
}

// Without --lang the optional stays empty, so each command applies its own default.
bool LanguageOf(const CGiven& given, std::optional<ELanguage>* pLanguage, QString* pError) {
    if (!given.Set(EOption::Lang)) {
        return true;
    }
    const QString& name = given.Value(EOption::Lang);
    if (name == QLatin1String("en")) {
        *pLanguage = Labels::kEnglish;
    } else if (name == QLatin1String("es")) {
        *pLanguage = Labels::kSpanish;
    } else {
        *pError = ValueError(EOption::Lang, name) + QStringLiteral("is not en or es");
        return false;
    }
    return true;
}

// The format --format names among the command's (the first, json, without it); a language
// changes only what is written for people, as scripts' formats have one vocabulary.
bool FormatOf(const CGiven& given, ECommand command, EFormat* pFormat, QString* pError) {
    const QString name = given.Set(EOption::Format) ? given.Value(EOption::Format)
                                                    : QString::fromLatin1(Formats()[0].name);
    QStringList names;
    QStringList wordy;
    const CFormatRow* pFound = nullptr;
    for (const CFormatRow& row : Formats()) {
        if ((row.commands & command) == 0) {
            continue;
        }
        names << QLatin1String(row.name);
        if (row.bWords) {
            wordy << QLatin1String(row.name);
        }
        if (name == QLatin1String(row.name)) {
            pFound = &row;
        }
    }
    const QString with = names.size() < static_cast<qsizetype>(Formats().size())
                             ? QStringLiteral(" (with ") + CommandsPhrase(command) + u')'
                             : QString();
    if (pFound == nullptr) {
        *pError = ValueError(EOption::Format, name) + QStringLiteral("is not ") +
                  Listed(names, QStringLiteral("or")) + with;
        return false;
    }
    if (given.Set(EOption::Lang) && !pFound->bWords) {
        *pError = Dashed(EOption::Lang) + QStringLiteral(" goes with --format ") +
                  Listed(wordy, QStringLiteral("or")) +
                  (with.isEmpty() ? QStringLiteral(", and with --xlsx or --report") : with);
        return false;
    }
    *pFormat = pFound->eFormat;
    return true;
}

// Accepts a whole number with an optional trailing %. "12.5" fails toInt and is refused. The error
// quotes the value as given, untrimmed.
bool MarginOf(const CGiven& given, int32_t* pMargin, QString* pError) {
    if (!given.Set(EOption::Margin)) {
        return true;
    }
    bool bOk = false;
    QString text = given.Value(EOption::Margin).trimmed();
    if (text.endsWith(u'%')) {
        text.chop(1);
    }
    *pMargin = text.toInt(&bOk);
    if (!bOk || *pMargin < 0 || *pMargin > kMarginMaxPercent) {
        *pError = ValueError(EOption::Margin, given.Value(EOption::Margin)) +
                  QStringLiteral("is not a whole percentage from 0 to ") +
                  QString::number(kMarginMaxPercent);
        return false;
    }
    return true;
}

// OUT of --report or --xlsx, which names its file by its suffix before the FILEs.
bool OutOf(const CGiven& given, EOption e, QString* pOut, QString* pError) {
    *pOut = given.Value(e);
    const bool bPdf = e == EOption::Report;
    if (bPdf ? HasPdfSuffix(*pOut) : HasXlsxSuffix(*pOut)) {
        return true;
    }
    const QString suffix = bPdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx");
    *pError = ValueError(e, FileName::Shown(*pOut)) + QStringLiteral("does not end in ") + suffix +
              QStringLiteral(" (OUT") + suffix + QStringLiteral(" comes before the FILEs)");
    return false;
}

// A share as a fraction (0.01) or a percentage (1%); NaN when it is neither.
double ShareOf(const QString& value) {
    QString text = value.trimmed();
    const bool bPercent = text.endsWith(u'%');
    if (bPercent) {
        text.chop(1);
    }
    bool bOk = false;
    const double d = text.toDouble(&bOk);
    return bOk && std::isfinite(d) ? (bPercent ? d / 100.0 : d) : std::nan("");
}

// --gos, --model and --recall.
bool CallsOptionsOf(const CGiven& given, CCallsOptions* pOptions, QString* pError) {
    CCallsOptions& options = *pOptions;
    // Without --gos, dGrade keeps CCallsOptions' default. Both bounds are exclusive, so 0 and 1
    // are refused.
    if (given.Set(EOption::Gos)) {
        options.dGrade = ShareOf(given.Value(EOption::Gos));
        if (!(options.dGrade > 0.0 && options.dGrade < 1.0)) {
            *pError = ValueError(EOption::Gos, given.Value(EOption::Gos)) +
                      QStringLiteral("is not a share between 0 and 1 (0.01 or 1%)");
            return false;
        }
    }
    // Spelled as a CSV file may spell it: any case.
    const QString& model = given.Value(EOption::Model);
    if (given.Set(EOption::Model) &&
        !TrafficNames::PickOf(model.trimmed().toLower().toStdString(), &options.eModel)) {
        *pError = ValueError(EOption::Model, model) + QStringLiteral("is not ") +
                  QLatin1String(TrafficNames::PickNames());
        return false;
    }
    // The default recall is set only after the model is known: 0.5 for extended Erlang B, 0
    // otherwise.
    options.dRecall = options.eModel == ETrafficModelPick::ExtendedErlangB ? 0.5 : 0.0;
    if (given.Set(EOption::Recall)) {
        // The other models count no retries: the recall would change nothing.
        if (options.eModel != ETrafficModelPick::ExtendedErlangB) {
            *pError = QStringLiteral("--recall has an effect only with --model "
                                     "extended-erlang-b");
            return false;
        }
        options.dRecall = ShareOf(given.Value(EOption::Recall));
        if (!(options.dRecall >= 0.0 && options.dRecall <= 1.0)) {
            *pError = ValueError(EOption::Recall, given.Value(EOption::Recall)) +
                      QStringLiteral("is not a share from 0 to 1");
            return false;
        }
    }
    return true;
}

// --columns, --routes and --all-calls.
bool CallsReadingOf(const CGiven& given, CCallsReading* pReading, QString* pError) {
    QString error;
    if (given.Set(EOption::Columns) &&
        !CallColumns::ParseMapping(given.Value(EOption::Columns), &pReading->columns, &error)) {
        *pError = Dashed(EOption::Columns) + QStringLiteral(": ") + error;
        return false;
    }
    pReading->strRules = given.Value(EOption::Routes);
    if (given.Set(EOption::Routes) && pReading->strRules.isEmpty()) {
        *pError = QStringLiteral("--routes needs a FILE");
        return false;
    }
    pReading->bAllCalls = given.Set(EOption::AllCalls);
    pReading->bKeepGoing = given.Set(EOption::KeepGoing);
    if (given.Set(EOption::DateOrder)) {
        static constexpr std::pair<const char*, EDateOrder> kOrders[] = {
            {"dmy", EDateOrder::Dmy}, {"mdy", EDateOrder::Mdy}, {"ymd", EDateOrder::Ymd}};
        const QString value = given.Value(EOption::DateOrder);
        // Auto serves as "no match" while the names are compared. The names must match in
        // lowercase exactly. Without --date-order, eDateOrder keeps its default.
        pReading->eDateOrder = EDateOrder::Auto;
        for (const auto& [name, order] : kOrders) {
            if (value == QLatin1String(name)) {
                pReading->eDateOrder = order;
            }
        }
        if (pReading->eDateOrder == EDateOrder::Auto) {
            *pError =
                ValueError(EOption::DateOrder, value) + QStringLiteral("is not dmy, mdy or ymd");
            return false;
        }
    }
    return true;
}

// --erlang's figures, given in place of the FILEs as name=value, and its --model and
// --recall. What is asked is checked here; the values' ranges when the question is put.
bool ErlangOf(const CGiven& given, const QStringList& pairs, CErlangRequest* pRequest,
              QString* pError) {
    CErlangRequest& r = *pRequest;
    const QString& model = given.Value(EOption::Model);
    ETrafficModelPick ePick = ETrafficModelPick::ErlangB;
    if (given.Set(EOption::Model) &&
        (!TrafficNames::PickOf(model.trimmed().toLower().toStdString(), &ePick) ||
         ePick == ETrafficModelPick::Auto)) {
        *pError = ValueError(EOption::Model, model) +
                  QStringLiteral("is not erlang-b, extended-erlang-b, engset or poisson (with "
                                 "--erlang)");
        return false;
    }
    // Maps by subtracting one, so ETrafficModelPick's values after Auto must list the same models
    // as ETrafficModel, in the same order.
    r.eModel = static_cast<ETrafficModel>(static_cast<int>(ePick) - 1);
    auto at = [&r](EErlangFigure e) -> double& { return r.values[static_cast<size_t>(e)]; };
    at(EErlangFigure::Recall) = r.eModel == ETrafficModel::ExtendedErlangB ? 0.5 : 0.0;
    if (given.Set(EOption::Recall)) {
        if (r.eModel != ETrafficModel::ExtendedErlangB) {
            *pError = QStringLiteral("--recall has an effect only with --model extended-erlang-b");
            return false;
        }
        at(EErlangFigure::Recall) = ShareOf(given.Value(EOption::Recall));
        r.given[static_cast<size_t>(EErlangFigure::Recall)] =
            QStringLiteral("--recall ") + given.Value(EOption::Recall);
    }
    // The names a figure is given by, in EErlangFigure's order from the traffic.
    const std::array<std::pair<EErlangFigure, const char*>, 4> names = {{
        {EErlangFigure::Traffic, "traffic"},
        {EErlangFigure::Channels, "channels"},
        {EErlangFigure::Grade, "gos"},
        {EErlangFigure::Users, "users"},
    }};
    const QString wanted = QStringLiteral("two of traffic=E, channels=N and gos=P");
    // Each FILE argument must be name=value. Names are trimmed and compared in lowercase. nEquals
    // > 0 refuses a pair with no '=' (index -1) or with nothing before it (index 0). r.given keeps
    // the pair as typed, and a non-empty slot marks a repeat, as in "channels=2 channels=3".
    for (const QString& pair : pairs) {
        const qsizetype nEquals = pair.indexOf(u'=');
        const QString name = pair.left(nEquals).trimmed().toLower();
        const auto* it = std::find_if(names.begin(), names.end(), [&](const auto& n) {
            return nEquals > 0 && name == QLatin1String(n.second);
        });
        if (it == names.end()) {
            *pError = QStringLiteral("--erlang: \"") + pair + QStringLiteral("\" is not ") +
                      QStringLiteral("traffic=E, channels=N, gos=P or users=N");
            return false;
        }
        QString& text = r.given[static_cast<size_t>(it->first)];
        if (!text.isEmpty()) {
            *pError = QStringLiteral("--erlang: ") + name + QStringLiteral("= is given twice");
            return false;
        }
        text = pair;
        const QString value = pair.mid(nEquals + 1).trimmed();
        bool bOk = false;
        const double d = it->first == EErlangFigure::Grade ? ShareOf(value) : value.toDouble(&bOk);
        at(it->first) = it->first == EErlangFigure::Grade || bOk ? d : std::nan("");
    }
    // users= is required with Engset and refused with every other model.
    const bool bUsers = !r.given[static_cast<size_t>(EErlangFigure::Users)].isEmpty();
    if (bUsers != (r.eModel == ETrafficModel::Engset)) {
        *pError = bUsers ? QStringLiteral("--erlang: users= has an effect only with --model engset")
                         : QStringLiteral("--erlang --model engset needs users=N (1 to 100000)");
        return false;
    }
    int nGiven = 0;
    // Users and recall are not counted here. With exactly two of the three figures given, the
    // single missing one is left in eUnknown. With all three given, nGiven is 3 and the request is
    // refused.
    for (const EErlangFigure e :
         {EErlangFigure::Channels, EErlangFigure::Traffic, EErlangFigure::Grade}) {
        if (r.given[static_cast<size_t>(e)].isEmpty()) {
            r.eUnknown = e == EErlangFigure::Channels  ? EErlangUnknown::Channels
                         : e == EErlangFigure::Traffic ? EErlangUnknown::Traffic
                                                       : EErlangUnknown::Grade;
        } else {
            ++nGiven;
        }
    }
    if (nGiven != 2) {
        *pError = QStringLiteral("--erlang needs ") + wanted +
                  QStringLiteral(" (it solves for the third)");
        return false;
    }
    return true;
}

// --prices, --discount and --tax: a quote is priced where the output has a place for it.
bool QuoteOf(const CGiven& given, const CCommandLineRequest& request, QString* pError,
             QString* pPrices, CQuoteTerms* pTerms) {
    if (!given.Set(EOption::Prices)) {
        for (const EOption e : {EOption::Discount, EOption::Tax}) {
            if (given.Set(e)) {
                *pError = Dashed(e) + QStringLiteral(" goes with --prices");
                return false;
            }
        }
        return true;
    }
    *pPrices = given.Value(EOption::Prices);
    if (pPrices->isEmpty()) {
        *pError = QStringLiteral("--prices needs a FILE");
        return false;
    }
    if (request.eCommand == kFit &&
        (request.eFormat == EFormat::Csv || request.eFormat == EFormat::SummaryCsv)) {
        *pError = QStringLiteral("--prices goes with --format json, text or summary, with "
                                 "--xlsx and with --report");
        return false;
    }
    // Each pair binds an option to the field it fills, so one loop body parses both.
    for (const auto& [e, pHundredths] : {std::pair{EOption::Discount, &pTerms->nDiscountHundredths},
                                         std::pair{EOption::Tax, &pTerms->nTaxHundredths}}) {
        if (!given.Set(e)) {
            continue;
        }
        QString text = given.Value(e).trimmed();
        if (text.endsWith(u'%')) {
            text.chop(1);
        }
        // A percentage is written as a price is: hundredths, with either decimal mark.
        int64_t nHundredths = 0;
        // The upper bound is kMaxPercentHundredths. A value that parses but exceeds it gets the
        // same message as one that does not parse.
        if (PriceListCsv::CentsOf(text.toStdString(), &nHundredths) != PriceListCsv::ECents::Ok ||
            nHundredths > kMaxPercentHundredths) {
            *pError = ValueError(e, given.Value(e)) +
                      QStringLiteral("is not a percentage from 0 to 100 (at most two decimals)");
            return false;
        }
        *pHundredths = static_cast<int32_t>(nHundredths);
    }
    return true;
}

// The values of the command's options, in the order their errors are told.
bool ValuesOf(const CGiven& given, CCommandLineRequest* pRequest, QString* pError) {
    CCommandLineRequest& r = *pRequest;
    if (!LanguageOf(given, &r.language, pError)) {
        return false;
    }
    if (r.eCommand == kErlang) {
        return ErlangOf(given, r.files, &r.erlang, pError) &&
               FormatOf(given, r.eCommand, &r.eFormat, pError);
    }
    if (r.eCommand == kCalls) {
        return CallsOptionsOf(given, &r.calls, pError) &&
               FormatOf(given, r.eCommand, &r.eFormat, pError) &&
               CallsReadingOf(given, &r.reading, pError);
    }
    if (!MarginOf(given, &r.nMargin, pError)) {
        return false;
    }
    bool bRead = false;
    switch (r.eCommand) {
    case kReport:
        bRead = OutOf(given, EOption::Report, &r.strOut, pError);
        break;
    case kXlsx:
        bRead = OutOf(given, EOption::Xlsx, &r.strOut, pError);
        break;
    default:
        bRead = FormatOf(given, r.eCommand, &r.eFormat, pError);
        break;
    }
    return bRead && QuoteOf(given, r, pError, &r.strPrices, &r.terms);
}

} // namespace

// The order of checks decides which message is shown: a parse error, then help, version,
// conflicting commands, a misplaced option, missing FILEs, and finally the option values.
CCommandLineRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    // Unknown options and missing values are reported with Qt's own error text.
    if (!parser.parse(arguments)) {
        return UsageError(parser.errorText());
    }
    const CGiven given(parser);
    // --help-all gives the same text as --help, since no Qt-specific options are added.
    if (given.Set(EOption::Help) || given.Set(EOption::HelpAll)) {
        return Answer(CCommandLineRequest::EAnswer::Help, UsageText(parser));
    }
    if (given.Set(EOption::Version)) {
        return Answer(CCommandLineRequest::EAnswer::Version);
    }
    CCommandLineRequest request;
    QString error;
    if (!CommandOf(given, &request.eCommand, &error)) {
        return UsageError(error);
    }
    error = Misplaced(given, request.eCommand);
    if (!error.isEmpty()) {
        return UsageError(error);
    }
    request.files = parser.positionalArguments();
    // For --erlang the FILEs are the name=value figures, so their absence gets the figures'
    // wording.
    if (request.files.isEmpty() && request.eCommand == kErlang) {
        return UsageError(QStringLiteral("--erlang needs two of traffic=E, channels=N and gos=P"));
    }
    // Names the command's own option in the message. For kXlsx the Fit row matches, so the message
    // reads "--fit needs at least one FILE".
    if (request.files.isEmpty()) {
        for (const COptionRow& row : Options()) {
            if (row.eCommand != kNoCommand && (row.commands & request.eCommand) != 0) {
                return UsageError(Dashed(row.eOption) + QStringLiteral(" needs at least one FILE"));
            }
        }
        return UsageError(QStringLiteral("no FILE"));
    }
    if (!ValuesOf(given, &request, &error)) {
        return UsageError(error);
    }
    return request;
}
