/*
 * Reads and writes sizing files: JSON documents holding a model with its keys and choices, an
 * optional label language and a request (requirement, margin, traffic, texts, and an optional
 * link, call sources, chosen configuration and records setup). ParseSizingFile passes the bytes
 * through a strict syntax scan, Qt's parser and a scan for names given twice. Only then does a
 * CFieldReader walk the tree field by field, so the problem reported is the first one met, with
 * its line and column. SizingFileJson writes the same shape by hand and gives the lowest format
 * version that says everything it wrote. WriteSizingFile parses its own output again before saving
 * it atomically, and ReadAtMost limits how many bytes any input may give.
 */
#include "io/SizingFile.h"

#include "io/CallColumns.h"
#include "io/InputFile.h"
#include "io/JsonNames.h"
#include "io/JsonSyntax.h"
#include "io/JsonText.h"
#include "io/LinkFieldTexts.h"
#include "io/LinkNames.h"
#include "io/MixFields.h"
#include "io/NumberText.h"
#include "io/RouteRulesCsv.h"
#include "io/TrafficNames.h"
#include "model/Catalogue.h"
#include "model/SiteFields.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Indexed by Labels::RowOf when writing and matched back through Labels::FromRow when reading: row
// 0 is "en" and row 1 is "es".
constexpr const char* kLanguageCodes[] = {"en", "es"};

// Reads one JSON object after another, keeping the first problem.
class CFieldReader {
public:
    // The bytes are held by reference, so they must outlive the reader; ParseSizingFile keeps its
    // local array alive for the whole parse.
    CFieldReader(const QString& strFile, const QByteArray& bytes, CReadProblem* pProblem)
        : m_strFile(strFile), m_bytes(bytes), m_pProblem(pProblem) {}

    // Until names are set, every Fail leaves line and column at 0; ParseSizingFile sets them only
    // once the duplicate-name check has passed.
    void SetNames(CJsonNames names) { m_names = std::move(names); }

    // The problem at the field's value, where the file has it.
    bool Fail(EProblem kind, const QString& field, const QString& value = {},
              const QString& detail = {}, int64_t nLimit = 0) {
        // With no problem to fill, a failure is only a false return; the offset lookup works only
        // after SetNames.
        if (m_pProblem != nullptr) {
            *m_pProblem = CReadProblem{kind, m_strFile, field, value, detail, 0, 0, nLimit, false};
            const auto it = m_names.valueOffsets.find(field.toStdString());
            if (it != m_names.valueOffsets.end()) {
                const auto [nLine, nColumn] = LineAndColumn(m_bytes, it->second);
                m_pProblem->nLine = nLine;
                m_pProblem->nColumn = nColumn;
            }
        }
        return false;
    }

    // Shares that take more than all calls, at the trunk share (else the internal one).
    bool FailShares(const QString& path, double dInternal, double dTrunk) {
        const QString trunk = Path(path, QStringLiteral("trunk_share"));
        // The problem is placed at the trunk share only where the file wrote one; the field text
        // is then overwritten with the object's path and a trailing dot.
        Fail(EProblem::SharesOverOne, m_names.valueOffsets.count(trunk.toStdString()) > 0
                                          ? trunk
                                          : Path(path, QStringLiteral("internal_share")));
        if (m_pProblem != nullptr) {
            const CReadProblem shares = SharesProblem(dInternal, dTrunk);
            m_pProblem->strField = path + u'.';
            m_pProblem->strValue = shares.strValue;
            m_pProblem->strDetail = shares.strDetail;
        }
        return false;
    }

    // Every field of obj must be one of names.
    bool OnlyKnown(const QJsonObject& obj, const QString& path,
                   std::initializer_list<const char*> names) {
        return OnlyKnown(obj, path, std::vector<const char*>(names));
    }
    bool OnlyKnown(const QJsonObject& obj, const QString& path,
                   const std::vector<const char*>& names) {
        // The first key outside names fails as UnknownField at its own dotted path under the
        // object's path.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool bKnown = false;
            for (const char* name : names) {
                bKnown = bKnown || it.key() == QLatin1String(name);
            }
            if (!bKnown) {
                return Fail(EProblem::UnknownField, Path(path, it.key()));
            }
        }
        return true;
    }

    // A whole number in nMin .. nMax; an absent field leaves *pOut. allowed: how the message
    // says the range, where it is not nMin–nMax (a list of values).
    bool Int(const QJsonObject& obj, const QString& path, const char* name, int64_t nMin,
             int64_t nMax, int32_t* pOut, const char* allowed = nullptr) {
        const QJsonValue v = obj.value(QLatin1String(name));
        // An absent field leaves *pOut unchanged, so the caller's default stands.
        if (v.isUndefined()) {
            return true;
        }
        const QString field = Path(path, QLatin1String(name));
        // A value of 1.0 counts as whole; 1.5 fails as WrongType before the range is looked at.
        if (!v.isDouble() || std::floor(v.toDouble()) != v.toDouble()) {
            return Fail(EProblem::WrongType, field, ValueText(v), QStringLiteral("a whole number"));
        }
        const double d = v.toDouble();
        // The range is compared as doubles before the int32_t cast; for example, working_days 0
        // against 1–31 fails with the text "1–31".
        if (d < static_cast<double>(nMin) || d > static_cast<double>(nMax)) {
            return Fail(EProblem::OutOfRange, field, ValueText(v),
                        allowed != nullptr ? QString::fromUtf8(allowed) : RangeText(nMin, nMax));
        }
        *pOut = static_cast<int32_t>(d);
        return true;
    }

    // A number in dMin .. dMax (bOpen: both ends excluded).
    bool Real(const QJsonObject& obj, const QString& path, const char* name, double dMin,
              double dMax, bool bOpen, double* pOut, const char* allowed = nullptr) {
        const QJsonValue v = obj.value(QLatin1String(name));
        if (v.isUndefined()) {
            return true;
        }
        const QString field = Path(path, QLatin1String(name));
        if (!v.isDouble()) {
            return Fail(EProblem::WrongType, field, ValueText(v), QStringLiteral("a number"));
        }
        const double d = v.toDouble();
        // bOpen excludes both ends: a gos of 0 or 1 fails with "0 < x < 1", the bounds printed in
        // plain digits.
        const bool bIn = bOpen ? d > dMin && d < dMax : d >= dMin && d <= dMax;
        if (!std::isfinite(d) || !bIn) {
            // Bounds in plain digits (100000000, not 1e+08).
            const QString range = bOpen ? QStringLiteral("%1 < x < %2") : QStringLiteral("%1–%2");
            return Fail(
                EProblem::OutOfRange, field, ValueText(v),
                allowed != nullptr
                    ? QString::fromUtf8(allowed)
                    : range.arg(QString::number(dMin, 'f', QLocale::FloatingPointShortest),
                                QString::number(dMax, 'f', QLocale::FloatingPointShortest)));
        }
        *pOut = d;
        return true;
    }

    bool Bool(const QJsonObject& obj, const QString& path, const char* name, bool* pOut) {
        const QJsonValue v = obj.value(QLatin1String(name));
        if (v.isUndefined()) {
            return true;
        }
        if (!v.isBool()) {
            return Fail(EProblem::WrongType, Path(path, QLatin1String(name)), ValueText(v),
                        QStringLiteral("true or false"));
        }
        *pOut = v.toBool();
        return true;
    }

    bool Text(const QJsonObject& obj, const QString& path, const char* name, int32_t nMaxChars,
              std::string* pOut) {
        const QJsonValue v = obj.value(QLatin1String(name));
        if (v.isUndefined()) {
            return true;
        }
        const QString field = Path(path, QLatin1String(name));
        if (!v.isString()) {
            return Fail(EProblem::WrongType, field, ValueText(v), QStringLiteral("text"));
        }
        const QString text = v.toString();
        // Over the limit, the message carries nMaxChars in nLimit and no value.
        if (CharCount(text) > nMaxChars) {
            return Fail(EProblem::TextTooLong, field, {}, {}, nMaxChars);
        }
        *pOut = text.toStdString();
        return true;
    }

    // An object or nothing: *pOut stays empty for an absent field.
    bool Object(const QJsonObject& obj, const QString& path, const char* name, QJsonObject* pOut) {
        const QJsonValue v = obj.value(QLatin1String(name));
        if (v.isUndefined()) {
            return true;
        }
        if (!v.isObject()) {
            return Fail(EProblem::WrongType, Path(path, QLatin1String(name)), ValueText(v),
                        QStringLiteral("an object"));
        }
        *pOut = v.toObject();
        return true;
    }

    // The ten numbers and the external memory of a mix.
    bool Mix(const QJsonObject& obj, const QString& path, CMix* pMix) {
        // All names are checked before any value, so an unknown key is reported ahead of a bad
        // number.
        std::vector<const char*> names = {kExternalMemoryField};
        for (const CMixField& field : kMixFields) {
            names.push_back(field.name);
        }
        if (!OnlyKnown(obj, path, names)) {
            return false;
        }
        for (const CMixField& field : kMixFields) {
            if (!Int(obj, path, field.name, 0, field.nMax, &(pMix->*field.value))) {
                return false;
            }
        }
        // An absent memory field keeps the mix's current size, expressed in MB for the range check
        // and then turned back into an index.
        int32_t nMB = ExternalMemoryMB(pMix->nExternalMemoryIndex);
        if (!Int(obj, path, kExternalMemoryField, 0, ExternalMemoryMB(10), &nMB)) {
            return false;
        }
        const int32_t nIndex = ExternalMemoryIndexOfMB(nMB);
        if (nIndex < 0) {
            return Fail(EProblem::BadMemory, Path(path, QLatin1String(kExternalMemoryField)),
                        QString::number(nMB), ExternalMemorySizesText());
        }
        pMix->nExternalMemoryIndex = nIndex;
        return true;
    }

    static QString Path(const QString& path, const QString& name) {
        return path.isEmpty() ? name : path + u'.' + name;
    }

    static QString ValueText(const QJsonValue& v) {
        switch (v.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            // Whole numbers in plain digits, as a file writes them (10000000, not 1e+07).
            const double d = v.toDouble();
            // A whole number under 1e15 is printed as an integer; anything else takes the shortest
            // 'g' form.
            if (std::floor(d) == d && std::fabs(d) < 1e15) {
                return QString::number(static_cast<qint64>(d));
            }
            return QString::number(d, 'g', QLocale::FloatingPointShortest);
        }
        case QJsonValue::String:
            return QuotedValue(v.toString());
        case QJsonValue::Array:
            return QStringLiteral("[…]");
        case QJsonValue::Object:
            return QStringLiteral("{…}");
        case QJsonValue::Undefined:
            break;
        }
        return {};
    }

    static QString RangeText(int64_t nMin, int64_t nMax) {
        return QString::number(nMin) + QChar(0x2013) + QString::number(nMax);
    }

private:
    QString m_strFile;
    const QByteArray& m_bytes;
    CReadProblem* m_pProblem;
    CJsonNames m_names;
};

// An empty list shows as "0", the only amount KeyAmount accepts then; otherwise the amounts are
// joined by commas, for example 8 and 16 give "8, 16".
QString AmountsText(const std::vector<int32_t>& amounts) {
    if (amounts.empty()) {
        return QStringLiteral("0");
    }
    QStringList texts;
    for (int32_t n : amounts) {
        texts << QString::number(n);
    }
    return texts.join(QStringLiteral(", "));
}

// A key amount the model offers; 0 also where it offers no key of that kind.
// Where a requirement's calls come from, by ECallSource.
constexpr const char* kCallSourceNames[] = {"typed", "traffic", "records"};

// A licence's amount, one the model offers; where names the keys' object in the file.
bool KeyAmount(CFieldReader& reader, const QJsonObject& keys, const char* name,
               const std::vector<int32_t>& amounts, int32_t* pOut,
               const QString& where = QStringLiteral("keys")) {
    // n starts at 0, so an absent key reads as no key, and 0 is accepted even where the model
    // offers no amounts. The value is first range checked against kRequirementMax and must then
    // match an offered amount. With amounts 8 and 16, a value of 12 fails as UnknownKey, listing
    // "8, 16".
    int32_t n = 0;
    if (!reader.Int(keys, where, name, 0, kRequirementMax, &n)) {
        return false;
    }
    bool bOffered = n == 0;
    for (int32_t amount : amounts) {
        bOffered = bOffered || amount == n;
    }
    if (!bOffered) {
        return reader.Fail(EProblem::UnknownKey, CFieldReader::Path(where, QLatin1String(name)),
                           QString::number(n), AmountsText(amounts));
    }
    *pOut = n;
    return true;
}

bool ReadTraffic(CFieldReader& reader, const QJsonObject& obj, CTrafficInput* pTraffic) {
    const QString path = QStringLiteral("request.traffic");
    std::string given;
    std::string model;
    // All traffic fields are read in one chain, which stops at the first bad one. given and model
    // are taken as text here and turned into enums below; an empty text leaves the enum at its
    // current value. gos is the only range open at both ends, so 0 and 1 fail for it while the
    // other ranges include their ends.
    if (!reader.OnlyKnown(obj, path,
                          {"users", "by_calls", "erlangs_per_user", "calls_per_user",
                           "minutes_per_call", "trunk_share", "gos", "given", "minutes",
                           "working_days", "busy_hour_factor", "internal_share", "model",
                           "recall"}) ||
        !reader.Int(obj, path, "users", 0, kUsersMax, &pTraffic->nUsers) ||
        !reader.Bool(obj, path, "by_calls", &pTraffic->bByCalls) ||
        !reader.Real(obj, path, "erlangs_per_user", 0.0, 1.0, false, &pTraffic->dErlangsPerUser) ||
        !reader.Real(obj, path, "calls_per_user", 0.0, 3600.0, false, &pTraffic->dCallsPerUser) ||
        !reader.Real(obj, path, "minutes_per_call", 0.0, 60.0, false, &pTraffic->dMinutesPerCall) ||
        !reader.Real(obj, path, "trunk_share", 0.0, 1.0, false, &pTraffic->dTrunkShare) ||
        !reader.Real(obj, path, "gos", 0.0, 1.0, true, &pTraffic->dGrade) ||
        !reader.Text(obj, path, "given", 40, &given) ||
        !reader.Real(obj, path, "minutes", 0.0, 44640.0, false, &pTraffic->dMinutes) ||
        !reader.Int(obj, path, "working_days", 1, 31, &pTraffic->nWorkingDays) ||
        !reader.Real(obj, path, "busy_hour_factor", 0.0, 1.0, false, &pTraffic->dBusyHourFactor) ||
        !reader.Real(obj, path, "internal_share", 0.0, 1.0, false, &pTraffic->dInternalShare) ||
        !reader.Text(obj, path, "model", 40, &model) ||
        !reader.Real(obj, path, "recall", 0.0, 1.0, false, &pTraffic->dRecall)) {
        return false;
    }
    // Names a newer program may add are refused with the ones this one knows.
    if (!given.empty() && !TrafficNames::GivenOf(given, &pTraffic->eGiven)) {
        return reader.Fail(EProblem::UnknownValue, path + QStringLiteral(".given"),
                           QuotedValue(QString::fromStdString(given)),
                           QStringLiteral("erlangs_per_user, busy_hour_calls, "
                                          "busy_hour_call_attempts, minutes_per_day, "
                                          "minutes_per_month, calls_per_day"));
    }
    // An unknown model fails with the list of names PickNames gives.
    if (!model.empty() && !TrafficNames::PickOf(model, &pTraffic->eModel)) {
        return reader.Fail(EProblem::UnknownValue, path + QStringLiteral(".model"),
                           QuotedValue(QString::fromStdString(model)),
                           QLatin1String(TrafficNames::PickNames()));
    }

    // SharesFit judges the two shares together, after each has passed its own 0–1 range.
    if (!SharesFit(pTraffic->dInternalShare, pTraffic->dTrunkShare)) {
        return reader.FailShares(path, pTraffic->dInternalShare, pTraffic->dTrunkShare);
    }
    // The whole input is judged last, and its message compares ErlangsPerUser with 1.0 through
    // PastLimitText.
    if (!TrafficInputValid(*pTraffic)) {
        return reader.Fail(EProblem::BadTraffic, path,
                           PastLimitText(ErlangsPerUser(*pTraffic), 1.0));
    }
    return true;
}

// A name of one of the link's lists; an absent field leaves the stack.
bool LinkName(CFieldReader& reader, const QJsonObject& obj, const CLinkField& field,
              CLinkStack* pStack) {
    // The field is read by hand rather than with Text, because a failure must list the names
    // LinkNamesOf gives for this list rather than a length.
    const QJsonValue v = obj.value(QLatin1String(field.name));
    if (v.isUndefined()) {
        return true;
    }
    const QString where =
        CFieldReader::Path(QStringLiteral("request.link"), QLatin1String(field.name));
    if (!v.isString()) {
        return reader.Fail(EProblem::WrongType, where, CFieldReader::ValueText(v),
                           QStringLiteral("text"));
    }
    const std::string text = v.toString().toStdString();
    // LinkNameOf writes the matching entry into the stack; an unknown text fails with the value as
    // ValueText shows it.
    if (!LinkNameOf(field.value, text, pStack)) {
        return reader.Fail(EProblem::UnknownValue, where, CFieldReader::ValueText(v),
                           QString::fromStdString(LinkNamesOf(field.value)));
    }
    return true;
}

bool ReadEthernet(CFieldReader& reader, const QJsonObject& obj, const CLinkField& field,
                  CEthernetParts* pParts) {
    const QString path = QStringLiteral("request.link");
    const QString partsPath = CFieldReader::Path(path, QLatin1String(field.name));
    // An absent ethernet field leaves parts empty, which passes OnlyKnown and leaves every flag in
    // *pParts as it was.
    QJsonObject parts;
    std::vector<const char*> names;
    for (const CEthernetField& part : kEthernetFields) {
        names.push_back(part.name);
    }
    if (!reader.Object(obj, path, field.name, &parts) ||
        !reader.OnlyKnown(parts, partsPath, names)) {
        return false;
    }
    for (const CEthernetField& part : kEthernetFields) {
        if (!reader.Bool(parts, partsPath, part.name, &(pParts->*part.member))) {
            return false;
        }
    }
    return true;
}

// One field of the link. Whole numbers are read wider than any valid value: the link's own
// check then names what is allowed, and a value beyond even this is told in the same words.
bool ReadLinkField(CFieldReader& reader, const QJsonObject& obj, const CLinkField& field,
                   CSiteLink* pLink) {
    const QString path = QStringLiteral("request.link");
    constexpr int64_t kWide = 1000000;
    // The English text of the field's allowed values, so that a value refused by Int or Real reads
    // the same as one the link check refuses later.
    const char* allowed = LinkFieldTexts(field.id).allowed.english;
    switch (field.value) {
    case ELinkValue::Codec:
    case ELinkValue::LinkLayer:
    case ELinkValue::Tunnel:
        return LinkName(reader, obj, field, &pLink->stack);
    case ELinkValue::Ethernet:
        return ReadEthernet(reader, obj, field, &pLink->stack.ethernet);
    case ELinkValue::Whole:
        // A whole field accepts 0 to kWide here; its real range is judged afterwards by
        // SiteLinkProblem in ReadLink.
        return reader.Int(obj, path, field.name, 0, kWide, LinkValue<int32_t>(*pLink, field),
                          allowed);
    case ELinkValue::Real:
        return reader.Real(obj, path, field.name, field.dMin, field.dMax, false,
                           LinkValue<double>(*pLink, field), allowed);
    case ELinkValue::Flag:
        return reader.Bool(obj, path, field.name, LinkValue<bool>(*pLink, field));
    }
    return true;
}

bool ReadLink(CFieldReader& reader, const QJsonObject& obj, CSiteLink* pLink) {
    const QString path = QStringLiteral("request.link");
    // Everything is read into a fresh default link, which is copied to *pLink only when every
    // check passes, so a failing link leaves the caller's link unchanged.
    CSiteLink link;
    std::vector<const char*> names;
    // Records, by field id, which fields the file has before any value is read; both the required
    // check and TakeRequiredWhereAbsent use these flags.
    std::array<bool, kLinkFieldCount> given{};
    for (const CLinkField& field : kLinkFields) {
        names.push_back(field.name);
        given[static_cast<size_t>(field.id)] = obj.contains(QLatin1String(field.name));
    }
    if (!reader.OnlyKnown(obj, path, names)) {
        return false;
    }
    for (const CLinkField& field : kLinkFields) {
        if (!ReadLinkField(reader, obj, field, &link)) {
            return false;
        }
    }
    for (const CLinkField& field : kLinkFields) {
        // A required field must appear in the file. This check follows the reads, so a bad value
        // is reported before a missing field.
        if ((field.places & kRequired) != 0 && !given[static_cast<size_t>(field.id)]) {
            return reader.Fail(EProblem::Missing,
                               CFieldReader::Path(path, QLatin1String(field.name)));
        }
    }
    TakeRequiredWhereAbsent(link, given);
    // A conflict is reported at the field LinkProblemPlace names: as OutOfRange where it is a
    // range problem, otherwise as LinkConflict. The value shown is that field's value from the
    // file, which is empty when the file left it out.
    const ELinkProblem problem = SiteLinkProblem(link);
    if (problem != ELinkProblem::None) {
        const CLinkProblemPlace place = LinkProblemPlace(problem);
        return reader.Fail(place.bRange ? EProblem::OutOfRange : EProblem::LinkConflict,
                           CFieldReader::Path(path, QLatin1String(place.field)),
                           CFieldReader::ValueText(obj.value(QLatin1String(place.field))),
                           QString::fromUtf8(place.allowed));
    }
    *pLink = link;
    return true;
}

// Writes the fields in kLinkFields order, each on the current line or a new indented one as its
// kNewLineInFile flag says.
void AppendLink(std::string& out, const CSiteLink& link) {
    out += ",\n    \"link\": {";
    bool bFirst = true;
    for (const CLinkField& field : kLinkFields) {
        const int32_t* pWhole = LinkValue<int32_t>(link, field);
        // A field flagged kOwnBelowRange is left out of the file when its whole value is below the
        // field's dMin.
        if ((field.places & kOwnBelowRange) != 0 && pWhole != nullptr && *pWhole < field.dMin) {
            continue;
        }
        // There is no separator before the first field written; each later field gets a comma
        // followed by either a new indented line or a space.
        out += bFirst ? "" : (field.places & kNewLineInFile) != 0 ? ",\n             " : ", ";
        bFirst = false;
        out += '"';
        out += field.name;
        out += "\": ";
        switch (field.value) {
        case ELinkValue::Codec:
        case ELinkValue::LinkLayer:
        case ELinkValue::Tunnel:
            JsonText::AppendString(out, LinkNameFor(field.value, link.stack));
            break;
        case ELinkValue::Ethernet:
            for (const CEthernetField& part : kEthernetFields) {
                // The ethernet flags go out as an inline object; the opening brace comes with the
                // first part.
                out += &part == kEthernetFields.data() ? "{\"" : ", \"";
                out += part.name;
                out += link.stack.ethernet.*part.member ? "\": true" : "\": false";
            }
            out += '}';
            break;
        case ELinkValue::Whole:
            JsonText::AppendInt(out, *pWhole);
            break;
        case ELinkValue::Real:
            JsonText::AppendDouble(out, *LinkValue<double>(link, field));
            break;
        case ELinkValue::Flag:
            out += *LinkValue<bool>(link, field) ? "true" : "false";
            break;
        }
    }
    out += '}';
}

// An absent or empty text keeps *pOut. Otherwise the text must be one of kCallSourceNames, whose
// index is the ECallSource value; for example, "records" gives value 2.
bool CallSourceOf(CFieldReader& reader, const QJsonObject& obj, const char* name,
                  ECallSource* pOut) {
    const QString path = QStringLiteral("request.calls_from");
    std::string text;
    if (!reader.Text(obj, path, name, 40, &text)) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if (text == kCallSourceNames[i]) {
            *pOut = static_cast<ECallSource>(i);
            return true;
        }
    }
    return reader.Fail(EProblem::UnknownValue, CFieldReader::Path(path, QLatin1String(name)),
                       QuotedValue(QString::fromStdString(text)),
                       QStringLiteral("typed, traffic, records"));
}

bool ReadCallSources(CFieldReader& reader, const QJsonObject& request, CSizingRequest* pRequest) {
    QJsonObject obj;
    const QString path = QStringLiteral("request.calls_from");
    // Each step needs the previous one to pass. An absent calls_from gives an empty object, so
    // both sources and both records figures keep the request's values.
    return reader.Object(request, QStringLiteral("request"), "calls_from", &obj) &&
           reader.OnlyKnown(obj, path,
                            {"trunk", "wan", "records_trunk_erlangs", "records_wan_erlangs"}) &&
           CallSourceOf(reader, obj, "trunk", &pRequest->eTrunkCallsFrom) &&
           CallSourceOf(reader, obj, "wan", &pRequest->eWanCallsFrom) &&
           reader.Real(obj, path, "records_trunk_erlangs", 0.0, 1e6, false,
                       &pRequest->dRecordsTrunkErlangs) &&
           reader.Real(obj, path, "records_wan_erlangs", 0.0, 1e6, false,
                       &pRequest->dRecordsWanErlangs);
}

bool ReadChosen(CFieldReader& reader, const QJsonObject& request, CSizingRequest* pRequest) {
    // An absent chosen leaves pRequest->chosen as it was.
    if (!request.contains(QLatin1String("chosen"))) {
        return true;
    }
    QJsonObject obj, keys;
    const QString path = QStringLiteral("request.chosen");
    std::string model;
    int32_t nMemoryMB = 0;
    if (!reader.Object(request, QStringLiteral("request"), "chosen", &obj) ||
        !reader.OnlyKnown(obj, path, {"model", "keys", "external_memory_mb"}) ||
        !reader.Text(obj, path, "model", 40, &model)) {
        return false;
    }
    CConfiguration chosen;
    // -1 means no match. The loop compares the model text case-insensitively with every catalogue
    // name and at the same time builds the list shown on failure; where several names match, the
    // last one wins.
    chosen.nProduct = -1;
    QStringList names;
    for (int32_t i = 0; i < kProductCount; ++i) {
        const std::string_view name = Catalogue()[static_cast<size_t>(i)].name;
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        if (QString::fromStdString(model).compare(names.back(), Qt::CaseInsensitive) == 0) {
            chosen.nProduct = i;
        }
    }
    if (chosen.nProduct < 0) {
        return reader.Fail(EProblem::UnknownModel, path + QStringLiteral(".model"),
                           QuotedValue(QString::fromStdString(model)),
                           names.join(QStringLiteral(", ")));
    }
    // The key amounts are judged against the chosen model's lists, not those of the file's
    // top-level model.
    const ProductRow& row = Catalogue()[static_cast<size_t>(chosen.nProduct)];
    const QString keysPath = path + QStringLiteral(".keys");
    // The memory range up to 1 << 30 MB only bounds the number; the index lookup afterwards needs
    // an exact listed size, and an absent field is looked up as 0.
    if (!reader.Object(obj, path, "keys", &keys) ||
        !reader.OnlyKnown(keys, keysPath, {"g729", "ip_phones", "recording"}) ||
        !KeyAmount(reader, keys, "g729", row.g729KeyAmounts, &chosen.nG729Key, keysPath) ||
        !KeyAmount(reader, keys, "ip_phones", row.ipPhonesKeyAmounts, &chosen.nIpPhonesKey,
                   keysPath) ||
        !KeyAmount(reader, keys, "recording", row.recordingKeyAmounts, &chosen.nRecordingKey,
                   keysPath) ||
        !reader.Int(obj, path, "external_memory_mb", 0, 1 << 30, &nMemoryMB)) {
        return false;
    }
    chosen.nExternalMemoryIndex = ExternalMemoryIndexOfMB(nMemoryMB);
    if (chosen.nExternalMemoryIndex < 0) {
        return reader.Fail(EProblem::UnknownValue, path + QStringLiteral(".external_memory_mb"),
                           QString::number(nMemoryMB), ExternalMemorySizesText());
    }
    // The result is assigned only after every check, so a bad chosen block leaves the request's
    // own value in place.
    pRequest->chosen = chosen;
    return true;
}

// An array of arrays of texts or numbers, each of nWidth.
bool Rows(CFieldReader& reader, const QJsonObject& obj, const QString& path, const char* name,
          int nWidth, int64_t nMaxRows, QJsonArray* pOut) {
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    const QString field = CFieldReader::Path(path, QLatin1String(name));
    if (!v.isArray()) {
        return reader.Fail(EProblem::WrongType, field, CFieldReader::ValueText(v),
                           QStringLiteral("a list"));
    }
    const QJsonArray rows = v.toArray();
    // The row count is checked before the rows. Each row must then be an array of exactly nWidth
    // entries, and its place is given counting from 1: the third rule is
    // "request.records.rules[3]".
    if (rows.size() > nMaxRows) {
        return reader.Fail(EProblem::OutOfRange, field, QString::number(rows.size()),
                           CFieldReader::RangeText(0, nMaxRows));
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray() || rows[i].toArray().size() != nWidth) {
            return reader.Fail(EProblem::WrongType, field + QStringLiteral("[%1]").arg(i + 1),
                               CFieldReader::ValueText(rows[i]),
                               QStringLiteral("a list of %1").arg(nWidth));
        }
    }
    *pOut = rows;
    return true;
}

bool RowText(CFieldReader& reader, const QJsonValue& v, const QString& field, std::string* pOut) {
    // A cell longer than kSiteMaxChars is reported as WrongType with the detail "text", the same
    // as a cell that is not a string.
    if (!v.isString() || v.toString().size() > kSiteMaxChars) {
        return reader.Fail(EProblem::WrongType, field, CFieldReader::ValueText(v),
                           QStringLiteral("text"));
    }
    *pOut = v.toString().toStdString();
    return true;
}

bool RowCount(CFieldReader& reader, const QJsonValue& v, const QString& field, int64_t nMax,
              int64_t* pOut) {
    const double d = v.toDouble(-1.0);
    if (!v.isDouble() || std::floor(d) != d || d < 0.0 || d > static_cast<double>(nMax)) {
        return reader.Fail(EProblem::OutOfRange, field, CFieldReader::ValueText(v),
                           CFieldReader::RangeText(0, nMax));
    }
    *pOut = static_cast<int64_t>(d);
    return true;
}

// The names of a record's table, and the others its object may hold.
template <typename Record, size_t N>
std::vector<const char*> FieldNames(const std::array<CRecordField<Record>, N>& fields,
                                    std::initializer_list<const char*> others) {
    // The other names come first and the table's names follow, as one list for OnlyKnown.
    std::vector<const char*> names(others);
    for (const CRecordField<Record>& field : fields) {
        names.push_back(field.name);
    }
    return names;
}

// These overloads are chosen by member type through the std::visit in ReadFields; bool and double
// members go straight to Bool and Real.
template <typename Record>
bool ReadField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               const CRecordField<Record>& field, bool* pOut) {
    return reader.Bool(obj, path, field.name, pOut);
}

template <typename Record>
bool ReadField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               const CRecordField<Record>& field, double* pOut) {
    return reader.Real(obj, path, field.name, field.dMin, field.dMax, false, pOut);
}

// Any other member type is read as a number: through int32_t where the field is marked bWhole,
// otherwise as a double, and then cast back. The current value goes in first, so an absent field
// keeps it.
template <typename Record, typename Whole>
bool ReadField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               const CRecordField<Record>& field, Whole* pOut) {
    if (field.bWhole) {
        auto n = static_cast<int32_t>(*pOut);
        if (!reader.Int(obj, path, field.name, static_cast<int64_t>(field.dMin),
                        static_cast<int64_t>(field.dMax), &n)) {
            return false;
        }
        *pOut = n;
        return true;
    }
    auto d = static_cast<double>(*pOut);
    if (!reader.Real(obj, path, field.name, field.dMin, field.dMax, false, &d)) {
        return false;
    }
    *pOut = static_cast<Whole>(d);
    return true;
}

// The fields of a record's table that obj holds, each in its range; the others stay.
template <typename Record, size_t N>
bool ReadFields(CFieldReader& reader, const QJsonObject& obj, const QString& path,
                const std::array<CRecordField<Record>, N>& fields, Record* pOut) {
    // Fields are read in table order and reading stops at the first failure; members read before
    // that failure have already been changed in *pOut.
    for (const CRecordField<Record>& field : fields) {
        const bool bRead = std::visit(
            [&](auto member) { return ReadField(reader, obj, path, field, &(pOut->*member)); },
            field.member);
        if (!bRead) {
            return false;
        }
    }
    return true;
}

QString NamesText(const std::array<const char*, kRecordsChoiceCount>& names) {
    QStringList texts;
    for (const char* name : names) {
        texts << QLatin1String(name);
    }
    return texts.join(QStringLiteral(", "));
}

bool ReadRouteTrace(CFieldReader& reader, const QJsonObject& trace, const QString& tracePath,
                    const char* name, CRouteTrace* pOut) {
    QJsonObject obj;
    QJsonArray rows;
    const QString path = CFieldReader::Path(tracePath, QLatin1String(name));
    // The trace's own fields are read before the replay rows, because nCalls, read among those
    // fields, bounds the counts in the rows.
    if (!reader.Object(trace, tracePath, name, &obj) ||
        !reader.OnlyKnown(obj, path, FieldNames(kRouteTraceFields, {"replay"})) ||
        !ReadFields(reader, obj, path, kRouteTraceFields, pOut) ||
        !Rows(reader, obj, path, "replay", 4, kTraceRowsMax, &rows)) {
        return false;
    }
    const QString rowsPath = CFieldReader::Path(path, QStringLiteral("replay"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        const QString at = rowsPath + QStringLiteral("[%1]").arg(i + 1);
        CReplayRow r;
        // Row i is for i + 1 channels; the channel count is not stored in the file but follows
        // from the row's position.
        r.nChannels = static_cast<int32_t>(i + 1);
        // The cells are read out of order: the worst hour's calls (cell 3) come before its
        // turned-away calls (cell 2), which they bound. With nCalls 100, the row [5, 0, 7, 20]
        // gives 5 turned away, a start of 0 and 20 hour calls, and then 7 is checked against 0–20.
        if (!RowCount(reader, row[0], at, pOut->nCalls, &r.nTurnedAway) ||
            !RowCount(reader, row[1], at, kLastClockSecond, &r.nWorstHourStart) ||
            !RowCount(reader, row[3], at, pOut->nCalls, &r.nWorstHourCalls) ||
            !RowCount(reader, row[2], at, r.nWorstHourCalls, &r.nWorstHourTurnedAway)) {
            return false;
        }
        pOut->replay.rows.push_back(r);
    }
    return true;
}

bool ReadRecordsTrace(CFieldReader& reader, const QJsonObject& records, CRecordsTrace* pTrace) {
    QJsonObject obj;
    const QString path = QStringLiteral("request.records.trace");
    // choice starts at the first name, so a trace without a choice takes choice 0.
    std::string choice = kRecordsChoiceNames[0];
    if (!reader.Object(records, QStringLiteral("request.records"), "trace", &obj) ||
        !reader.OnlyKnown(obj, path, FieldNames(kRecordsTraceFields, {"choice", "trunk", "wan"})) ||
        !ReadFields(reader, obj, path, kRecordsTraceFields, pTrace) ||
        !reader.Text(obj, path, "choice", 20, &choice) ||
        !ReadRouteTrace(reader, obj, path, "trunk", &pTrace->trunk) ||
        !ReadRouteTrace(reader, obj, path, "wan", &pTrace->wan)) {
        return false;
    }
    // The choice's position in kRecordsChoiceNames is its ERecordsChoice. An unknown name fails
    // only after every other trace field has been read.
    for (size_t i = 0; i < kRecordsChoiceNames.size(); ++i) {
        if (choice == kRecordsChoiceNames[i]) {
            pTrace->eChoice = static_cast<ERecordsChoice>(i);
            return true;
        }
    }
    return reader.Fail(EProblem::UnknownValue, path + QStringLiteral(".choice"),
                       QuotedValue(QString::fromStdString(choice)), NamesText(kRecordsChoiceNames));
}

bool ReadRecords(CFieldReader& reader, const QJsonObject& request, CSizingRequest* pRequest) {
    if (!request.contains(QLatin1String("records"))) {
        return true;
    }
    QJsonObject obj;
    QJsonArray columns, rules;
    const QString path = QStringLiteral("request.records");
    // Columns and rules are checked for shape, and the setup fields are read, before any entry is
    // built.
    if (!reader.Object(request, QStringLiteral("request"), "records", &obj) ||
        !reader.OnlyKnown(obj, path,
                          FieldNames(kRecordsSetupFields, {"columns", "rules", "trace"})) ||
        !Rows(reader, obj, path, "columns", 2, kRecordsColumnsMax, &columns) ||
        !Rows(reader, obj, path, "rules", 3, kRecordsRulesMax, &rules) ||
        !ReadFields(reader, obj, path, kRecordsSetupFields, &pRequest->records)) {
        return false;
    }
    // Each column entry is [role, column] and is appended to the request's entries. An unknown
    // role fails at the entry, with only the quoted role and no list.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString at = path + QStringLiteral(".columns[%1]").arg(i + 1);
        std::string role, column;
        CCallColumnMapping::CEntry entry;
        if (!RowText(reader, columns[i].toArray()[0], at, &role) ||
            !RowText(reader, columns[i].toArray()[1], at, &column)) {
            return false;
        }
        if (!CallColumns::RoleOf(role, &entry.eRole)) {
            return reader.Fail(EProblem::UnknownValue, at,
                               QuotedValue(QString::fromStdString(role)));
        }
        entry.strColumn = column;
        pRequest->records.columns.entries.push_back(entry);
    }
    // Each rule is three texts handed to RouteRulesCsv::RuleOf, which says on failure which text
    // was wrong. nColumn is clamped to 0–2 so that the quoted value always comes from one of the
    // three.
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const QString at = path + QStringLiteral(".rules[%1]").arg(i + 1);
        std::array<std::string, 3> texts;
        for (size_t k = 0; k < texts.size(); ++k) {
            if (!RowText(reader, rules[i].toArray()[static_cast<qsizetype>(k)], at, &texts[k])) {
                return false;
            }
        }
        CRouteRule rule;
        int nColumn = 0;
        QString why;
        if (!RouteRulesCsv::RuleOf({texts[0], texts[1], texts[2]}, &rule, &nColumn, &why)) {
            return reader.Fail(EProblem::BadRule, at,
                               QuotedValue(QString::fromStdString(
                                   texts[static_cast<size_t>(std::clamp(nColumn, 0, 2))])),
                               why);
        }
        pRequest->records.rules.push_back(rule);
    }
    // A trace is read only where the records object has one, and it replaces recordsTrace only
    // when it reads completely.
    if (obj.contains(QLatin1String("trace"))) {
        CRecordsTrace trace;
        if (!ReadRecordsTrace(reader, obj, &trace)) {
            return false;
        }
        pRequest->recordsTrace = trace;
    }
    return true;
}

// The request's texts, as the site's table names and limits them.
bool ReadTexts(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               CSizingRequest* pRequest) {
    // Only the kSiteFields entries flagged kInRequest are read, each with its own character limit,
    // into the request member the table names.
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kInRequest) != 0 &&
            !reader.Text(obj, path, field.name, field.nMaxChars, &(pRequest->*field.text))) {
            return false;
        }
    }
    return true;
}

// The fixed request names, plus the same kInRequest texts that ReadTexts reads, so that OnlyKnown
// and the reads accept the same fields.
std::vector<const char*> RequestNames() {
    std::vector<const char*> names = {"requirement", "margin_percent", "traffic", "traffic_entered",
                                      "link",        "calls_from",     "chosen",  "records"};
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kInRequest) != 0) {
            names.push_back(field.name);
        }
    }
    return names;
}

bool ReadRequest(CFieldReader& reader, const QJsonObject& obj, CSizingRequest* pRequest) {
    const QString path = QStringLiteral("request");
    QJsonObject requirement, traffic, link;
    // An absent requirement or traffic object reaches Mix or ReadTraffic empty, so those keep the
    // request's current values.
    if (!reader.OnlyKnown(obj, path, RequestNames()) ||
        !reader.Object(obj, path, "requirement", &requirement) ||
        !reader.Mix(requirement, QStringLiteral("request.requirement"), &pRequest->requirement) ||
        !reader.Int(obj, path, "margin_percent", 0, kMarginMaxPercent, &pRequest->nMarginPercent) ||
        !reader.Object(obj, path, "traffic", &traffic) ||
        !ReadTraffic(reader, traffic, &pRequest->traffic) ||
        !ReadTexts(reader, obj, path, pRequest) || !reader.Object(obj, path, "link", &link)) {
        return false;
    }
    // contains is checked again because Object leaves link empty for an absent field, and ReadLink
    // would then judge an empty link.
    if (obj.contains(QLatin1String("link"))) {
        CSiteLink siteLink;
        if (!ReadLink(reader, link, &siteLink)) {
            return false;
        }
        pRequest->link = siteLink;
    }
    if (!ReadCallSources(reader, obj, pRequest) || !ReadChosen(reader, obj, pRequest) ||
        !ReadRecords(reader, obj, pRequest)) {
        return false;
    }
    // Files from before the mark: traffic other than the defaults was given by the user.
    CTrafficInput defaults;
    // The user count is copied into the defaults, so a file that differs only in its users still
    // counts as traffic not entered; an explicit traffic_entered then overrides this guess.
    defaults.nUsers = pRequest->traffic.nUsers;
    pRequest->bTrafficEntered = pRequest->traffic != defaults;
    return reader.Bool(obj, path, "traffic_entered", &pRequest->bTrafficEntered);
}

// Writes each mix number on its own line, indented one step past indent, and the memory last in
// megabytes, the form Mix reads back.
void AppendMix(std::string& out, const CMix& mix, const char* indent) {
    out += "{\n";
    for (const CMixField& field : kMixFields) {
        out += indent;
        out += "  \"";
        out += field.name;
        out += "\": ";
        JsonText::AppendInt(out, mix.*field.value);
        out += ",\n";
    }
    out += indent;
    out += "  \"";
    out += kExternalMemoryField;
    out += "\": ";
    JsonText::AppendInt(out, ExternalMemoryMB(mix.nExternalMemoryIndex));
    out += '\n';
    out += indent;
    out += '}';
}

} // namespace

// An index outside the table gives 0. Sizes are held in KB and divided by 1024, so an entry of
// 2048 KB gives 2.
int32_t ExternalMemoryMB(int32_t nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(kExternalMemoryKB.size())) {
        return 0;
    }
    return kExternalMemoryKB[static_cast<size_t>(nIndex)] / 1024;
}

// Returns the first entry whose size in whole MB equals nMB, else -1; because the division
// truncates, an entry below 1024 KB counts as 0 MB.
int32_t ExternalMemoryIndexOfMB(int64_t nMB) {
    for (size_t i = 0; i < kExternalMemoryKB.size(); ++i) {
        if (kExternalMemoryKB[i] / 1024 == nMB) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

QString ExternalMemorySizesText() {
    QStringList sizes;
    for (int32_t kb : kExternalMemoryKB) {
        sizes << QString::number(kb / 1024);
    }
    return sizes.join(QStringLiteral(", "));
}

namespace {

// A request has records when its setup differs from a default setup or it carries a trace; only
// then are records written and version 4 required.
bool HasRecords(const CSizingRequest& request) {
    return request.records != CRecordsSetup{} || request.recordsTrace.has_value();
}

static_assert(SiteFieldsVersion() <= kSizingFormatVersion,
              "a site's field needs a version the reader takes");

// Each newer part raises the version: 1 for the base, 2 with a link, 3 with a chosen configuration
// or a call source other than typed, and 4 with records. The site texts may ask for a higher one
// still. For example, a link together with records gives 4.
int32_t VersionNeeded(const CSizingRequest& request) {
    int32_t n = request.link ? 2 : 1;
    if (request.chosen || request.eTrunkCallsFrom != ECallSource::Typed ||
        request.eWanCallsFrom != ECallSource::Typed) {
        n = 3;
    }
    if (HasRecords(request)) {
        n = 4;
    }
    return std::max(n, VersionOfTexts(request));
}

// Nothing is written when both sources are typed, the case VersionNeeded treats as nothing newer;
// otherwise both names and both records figures are written together.
void AppendCallSources(std::string& out, const CSizingRequest& request) {
    if (request.eTrunkCallsFrom == ECallSource::Typed &&
        request.eWanCallsFrom == ECallSource::Typed) {
        return;
    }
    out += ",\n    \"calls_from\": {\"trunk\": ";
    JsonText::AppendString(out, kCallSourceNames[static_cast<int>(request.eTrunkCallsFrom)]);
    out += ", \"wan\": ";
    JsonText::AppendString(out, kCallSourceNames[static_cast<int>(request.eWanCallsFrom)]);
    out += ", \"records_trunk_erlangs\": ";
    JsonText::AppendDouble(out, request.dRecordsTrunkErlangs);
    out += ", \"records_wan_erlangs\": ";
    JsonText::AppendDouble(out, request.dRecordsWanErlangs);
    out += '}';
}

// These overloads are chosen by member type through the std::visit in AppendFields; whole numbers
// and doubles go through JsonText, as in the rest of the file.
void AppendValue(std::string& out, bool b) {
    out += b ? "true" : "false";
}

void AppendValue(std::string& out, double d) {
    JsonText::AppendDouble(out, d);
}

void AppendValue(std::string& out, int64_t n) {
    JsonText::AppendInt(out, n);
}

void AppendValue(std::string& out, int32_t n) {
    JsonText::AppendInt(out, n);
}

// A record's table as "name": value pairs, first before the first, separator before the
// others.
template <typename Record, size_t N>
void AppendFields(std::string& out, const std::array<CRecordField<Record>, N>& fields,
                  const Record& record, const char* first, const char* separator) {
    // The address comparison finds the table's first entry, so first goes before it and separator
    // before each of the others.
    for (const CRecordField<Record>& field : fields) {
        out += &field == fields.data() ? first : separator;
        out += '"';
        out += field.name;
        out += "\": ";
        std::visit([&](auto member) { AppendValue(out, record.*member); }, field.member);
    }
}

// The rows go out in their stored order, which the reader turns back into channel counts, so a row
// left out or moved would shift every later row's channels.
void AppendRouteTrace(std::string& out, const char* name, const CRouteTrace& route) {
    out += ",\n                \"";
    out += name;
    out += "\": {";
    AppendFields(out, kRouteTraceFields, route, "", ", ");
    // Each row: turned away, the worst hour's start, turned away in it, its calls.
    out += ",\n                  \"replay\": [";
    const char* sep = "";
    for (const CReplayRow& row : route.replay.rows) {
        out += sep;
        out += '[';
        JsonText::AppendInt(out, row.nTurnedAway);
        out += ", ";
        JsonText::AppendInt(out, row.nWorstHourStart);
        out += ", ";
        JsonText::AppendInt(out, row.nWorstHourTurnedAway);
        out += ", ";
        JsonText::AppendInt(out, row.nWorstHourCalls);
        out += ']';
        sep = ", ";
    }
    out += "]}";
}

// Writes the columns and rules inline, then each setup field on a new line, then the trace where
// there is one. Each rule is written as the three texts from RouteRulesCsv::TextsOf, the form
// ReadRecords hands to RuleOf.
void AppendRecords(std::string& out, const CSizingRequest& request) {
    if (!HasRecords(request)) {
        return;
    }
    const CRecordsSetup& setup = request.records;
    out += ",\n    \"records\": {\"columns\": [";
    const char* sep = "";
    for (const CCallColumnMapping::CEntry& entry : setup.columns.entries) {
        out += sep;
        out += '[';
        JsonText::AppendString(out, CallColumns::RoleName(entry.eRole));
        out += ", ";
        JsonText::AppendString(out, entry.strColumn);
        out += ']';
        sep = ", ";
    }
    out += "],\n                \"rules\": [";
    sep = "";
    for (const CRouteRule& rule : setup.rules) {
        const std::array<std::string, 3> texts = RouteRulesCsv::TextsOf(rule);
        out += sep;
        out += '[';
        for (size_t k = 0; k < texts.size(); ++k) {
            out += k > 0 ? ", " : "";
            JsonText::AppendString(out, texts[k]);
        }
        out += ']';
        sep = ", ";
    }
    out += ']';
    AppendFields(out, kRecordsSetupFields, setup, ",\n                ", ",\n                ");
    if (request.recordsTrace) {
        const CRecordsTrace& t = *request.recordsTrace;
        out += ",\n                \"trace\": {";
        AppendFields(out, kRecordsTraceFields, t, "", ", ");
        out += ", \"choice\": ";
        JsonText::AppendString(out, kRecordsChoiceNames[static_cast<size_t>(t.eChoice)]);
        AppendRouteTrace(out, "trunk", t.trunk);
        AppendRouteTrace(out, "wan", t.wan);
        out += '}';
    }
    out += '}';
}

// FindProduct gives null for an index outside the catalogue, and the model is then written as an
// empty text.
void AppendChosen(std::string& out, const CConfiguration& chosen) {
    const ProductRow* row = FindProduct(chosen.nProduct);
    out += ",\n    \"chosen\": {\"model\": ";
    JsonText::AppendString(out, row != nullptr ? row->name : std::string_view());
    out += ", \"keys\": {\"g729\": ";
    JsonText::AppendInt(out, chosen.nG729Key);
    out += ", \"ip_phones\": ";
    JsonText::AppendInt(out, chosen.nIpPhonesKey);
    out += ", \"recording\": ";
    JsonText::AppendInt(out, chosen.nRecordingKey);
    out += "}, \"external_memory_mb\": ";
    JsonText::AppendInt(out, ExternalMemoryMB(chosen.nExternalMemoryIndex));
    out += '}';
}

} // namespace

QByteArray SizingFileJson(const CSizingFile& file) {
    const ProductRow* row = FindProduct(file.nProduct);
    std::string out;
    // Reserves room for the fixed text plus the length of the notes.
    out.reserve(1024 + file.request.strNotes.size());
    out += "{\n  \"format\": ";
    JsonText::AppendString(out, kSizingFormatName);
    out += ",\n  \"version\": ";
    // The lowest version that says everything the file holds, so an older program still
    // reads a file without the newer fields.
    JsonText::AppendInt(out, VersionNeeded(file.request));
    out += ",\n  \"model\": ";
    JsonText::AppendString(out, row != nullptr ? row->name : std::string_view());
    out += ",\n  \"keys\": {\"g729\": ";
    JsonText::AppendInt(out, file.nG729Key);
    out += ", \"ip_phones\": ";
    JsonText::AppendInt(out, file.nIpPhonesKey);
    out += ", \"recording\": ";
    JsonText::AppendInt(out, file.nRecordingKey);
    out += "},\n  \"choices\": ";
    AppendMix(out, file.mix, "  ");
    // The language is written only when the file has one, as its code from kLanguageCodes.
    if (file.language) {
        out += ",\n  \"language\": ";
        JsonText::AppendString(out, kLanguageCodes[Labels::RowOf(*file.language)]);
    }
    const CSizingRequest& request = file.request;
    out += ",\n  \"request\": {\n    \"requirement\": ";
    AppendMix(out, request.requirement, "    ");
    out += ",\n    \"margin_percent\": ";
    JsonText::AppendInt(out, request.nMarginPercent);
    const CTrafficInput& t = request.traffic;
    out += ",\n    \"traffic\": {\"users\": ";
    JsonText::AppendInt(out, t.nUsers);
    out += t.bByCalls ? ", \"by_calls\": true" : ", \"by_calls\": false";
    out += ", \"erlangs_per_user\": ";
    JsonText::AppendDouble(out, t.dErlangsPerUser);
    out += ", \"calls_per_user\": ";
    JsonText::AppendDouble(out, t.dCallsPerUser);
    out += ", \"minutes_per_call\": ";
    JsonText::AppendDouble(out, t.dMinutesPerCall);
    out += ", \"trunk_share\": ";
    JsonText::AppendDouble(out, t.dTrunkShare);
    out += ", \"gos\": ";
    JsonText::AppendDouble(out, t.dGrade);
    // The newer figures only where they differ from what an older file means.
    const CTrafficInput older;
    // by_calls, as before, says busy-hour calls; "given" the other ways when it is false.
    if (t.eGiven != older.eGiven) {
        out += ", \"given\": ";
        JsonText::AppendString(out, TrafficNames::Given(t.eGiven));
    }
    // Each of these figures is written only where it differs from the default. The differences are
    // used only for comparison with 0, and the value written comes from kValues at the same index.
    const std::pair<const char*, double> kReals[] = {
        {"minutes", t.dMinutes - older.dMinutes},
        {"busy_hour_factor", t.dBusyHourFactor - older.dBusyHourFactor},
        {"internal_share", t.dInternalShare - older.dInternalShare},
        {"recall", t.dRecall - older.dRecall}};
    const double kValues[] = {t.dMinutes, t.dBusyHourFactor, t.dInternalShare, t.dRecall};
    for (size_t i = 0; i < std::size(kReals); ++i) {
        if (kReals[i].second != 0.0) {
            out += ", \"";
            out += kReals[i].first;
            out += "\": ";
            JsonText::AppendDouble(out, kValues[i]);
        }
    }
    if (t.nWorkingDays != older.nWorkingDays) {
        out += ", \"working_days\": ";
        JsonText::AppendInt(out, t.nWorkingDays);
    }
    if (t.eModel != older.eModel) {
        out += ", \"model\": ";
        JsonText::AppendString(out, TrafficNames::Pick(t.eModel));
    }
    out += '}';
    // Newer fields only where they say something, so a file without them reads as before.
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kInRequest) == 0) {
            continue;
        }
        const std::string& text = request.*field.text;
        // A field flagged kWrittenEmpty is written even when empty; any other field is written
        // only when it holds text.
        if ((field.places & kWrittenEmpty) != 0 || !text.empty()) {
            out += ",\n    \"";
            out += field.name;
            out += "\": ";
            JsonText::AppendString(out, text);
        }
    }
    // traffic_entered is always written, so the reader never has to guess it from the defaults for
    // a file written here.
    out += request.bTrafficEntered ? ",\n    \"traffic_entered\": true"
                                   : ",\n    \"traffic_entered\": false";
    if (request.link) {
        AppendLink(out, *request.link);
    }
    AppendCallSources(out, request);
    if (request.chosen) {
        AppendChosen(out, *request.chosen);
    }
    AppendRecords(out, request);
    out += "\n  }\n}\n";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

namespace {

// What Qt's parser met, in the words of the messages (mid-file; at the end a document
// simply ends too early), and whether its offset lies just past the offending character.
struct CJsonError {
    QJsonParseError::ParseError error;
    const char* detail;
    // When true, the reported offset is moved back one byte so that it points at the offending
    // character itself.
    bool bPastIt;
};

// clang-format off
constexpr CJsonError kJsonErrors[] = {
    {QJsonParseError::UnterminatedObject, "expected \",\" or \"}\" after a value", true},
    {QJsonParseError::MissingNameSeparator, "expected \":\" after a name", true},
    {QJsonParseError::UnterminatedArray, "expected \",\" or \"]\" after a value", true},
    {QJsonParseError::MissingValueSeparator, "expected \",\" or \"]\" after a value", true},
    {QJsonParseError::IllegalValue, "not a value (text needs quotes; true, false, null and numbers do not)", false},
    {QJsonParseError::IllegalNumber, "a malformed number", false},
    {QJsonParseError::IllegalEscapeSequence, "a malformed escape sequence in a text", false},
    {QJsonParseError::IllegalUTF8String, "the text is not UTF-8", false},
    {QJsonParseError::UnterminatedString, "a text is not closed", false},
    {QJsonParseError::MissingObject, "a name is missing after a comma", false},
    {QJsonParseError::DeepNesting, "nested too deeply", false},
    {QJsonParseError::GarbageAtEnd, "text after the end of the document", false},
};
// clang-format on

} // namespace

bool ParseSizingFile(const QByteArray& bytesIn, const QString& strFile, CSizingFile* pOut,
                     CReadProblem* pProblem) {
    // A byte order mark some editors put first is no part of the document.
    QByteArray bytes = bytesIn.startsWith("\xEF\xBB\xBF") ? bytesIn.mid(3) : bytesIn;
    // The syntax scan, Qt's parse and the name scan all work on these edited bytes, so their
    // offsets agree with one another.
    ZeroTinyNumbers(&bytes);
    CFieldReader reader(strFile, bytes, pProblem);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Where Qt took what JSON refuses, or met it only later, the problem as it is.
    const std::optional<CJsonSyntaxProblem> syntax = JsonSyntaxProblem(bytes);
    // The strict scan's problem takes precedence wherever Qt found none or found its own later.
    // With a scan problem at offset 40 and a Qt error at 55, offset 40 is reported; with Qt's
    // error at 30, Qt's error is reported below.
    if (syntax && (error.error == QJsonParseError::NoError || syntax->nOffset <= error.offset)) {
        if (pProblem != nullptr) {
            const auto [nLine, nColumn] = LineAndColumn(bytes, syntax->nOffset);
            *pProblem = CReadProblem{
                EProblem::NotJson, strFile, {},   {}, QString::fromUtf8(syntax->detail), nLine,
                nColumn,           0,       false};
        }
        return false;
    }
    if (error.error != QJsonParseError::NoError) {
        // Qt stops at the end for a cut-off document; anywhere else it met a syntax error.
        const bool bEnded = error.offset >= bytes.size() ||
                            bytes.mid(error.offset).trimmed().isEmpty() ||
                            error.error == QJsonParseError::TerminationByNumber;
        int64_t nOffset = error.offset;
        QString detail = QStringLiteral("it ends too early");
        if (!bEnded) {
            detail = QStringLiteral("syntax error");
            // An unknown Qt error keeps the plain "syntax error". A known one takes the table's
            // words and, where bPastIt is set, steps back one byte, never going below 0.
            for (const CJsonError& known : kJsonErrors) {
                if (known.error == error.error) {
                    detail = QString::fromUtf8(known.detail);
                    nOffset -= known.bPastIt && nOffset > 0 ? 1 : 0;
                }
            }
        }
        if (pProblem != nullptr) {
            const auto [nLine, nColumn] = LineAndColumn(bytes, nOffset);
            *pProblem =
                CReadProblem{EProblem::NotJson, strFile, {}, {}, detail, nLine, nColumn, 0, false};
        }
        return false;
    }
    // Qt keeps the last of a name given twice; a hand-edited file with two "version"s or two
    // "ip_phones" would be read as what it does not say.
    CJsonNames jsonNames =
        ScanJsonNames(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // A name given twice fails at the offset the scan reports, before any field is checked.
    if (!jsonNames.duplicate.empty()) {
        if (pProblem != nullptr) {
            const auto [nLine, nColumn] = LineAndColumn(bytes, jsonNames.nDuplicateOffset);
            *pProblem = CReadProblem{EProblem::DuplicateKey,
                                     strFile,
                                     QString::fromStdString(jsonNames.duplicate),
                                     {},
                                     {},
                                     nLine,
                                     nColumn,
                                     0,
                                     false};
        }
        return false;
    }
    // The names go to the reader only now, so field problems from here on can carry a line and
    // column.
    reader.SetNames(std::move(jsonNames));
    if (!doc.isObject()) {
        return reader.Fail(EProblem::NotAnObject, {});
    }
    const QJsonObject root = doc.object();

    const QJsonValue format = root.value(QLatin1String("format"));
    if (format.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("format"));
    }
    if (format.toString() != QLatin1String(kSizingFormatName)) {
        return reader.Fail(EProblem::WrongFormat, QStringLiteral("format"),
                           CFieldReader::ValueText(format));
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("version"));
    }
    const double dVersion = version.toDouble(-1.0);
    if (!version.isDouble() || dVersion < 1.0 || std::floor(dVersion) != dVersion) {
        return reader.Fail(EProblem::BadVersion, QStringLiteral("version"),
                           CFieldReader::ValueText(version));
    }
    // A whole version above the one this reader knows fails as NewerVersion, with
    // kSizingFormatVersion in nLimit. This comes before the name check, so a newer file is
    // reported as newer rather than for its unknown fields.
    if (dVersion > kSizingFormatVersion) {
        return reader.Fail(EProblem::NewerVersion, QStringLiteral("version"),
                           CFieldReader::ValueText(version), {}, kSizingFormatVersion);
    }
    // The top-level names are checked only after format and version; each part is then read in
    // turn.
    if (!reader.OnlyKnown(
            root, {}, {"format", "version", "model", "keys", "choices", "language", "request"})) {
        return false;
    }

    CSizingFile file;
    const QJsonValue model = root.value(QLatin1String("model"));
    if (model.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("model"));
    }
    if (!model.isString()) {
        return reader.Fail(EProblem::WrongType, QStringLiteral("model"),
                           CFieldReader::ValueText(model), QStringLiteral("text"));
    }
    // The same case-insensitive match as for a chosen model: -1 means no match, and the names
    // collected form the list shown on failure.
    file.nProduct = -1;
    QStringList names;
    for (int32_t i = 0; i < kProductCount; ++i) {
        const std::string_view name = Catalogue()[static_cast<size_t>(i)].name;
        const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        names << text;
        if (model.toString().compare(text, Qt::CaseInsensitive) == 0) {
            file.nProduct = i;
        }
    }
    if (file.nProduct < 0) {
        return reader.Fail(EProblem::UnknownModel, QStringLiteral("model"),
                           CFieldReader::ValueText(model), names.join(QStringLiteral(", ")));
    }
    // The key amounts below are judged against this model's lists.
    const ProductRow& row = Catalogue()[static_cast<size_t>(file.nProduct)];

    QJsonObject keys, choices, request;
    if (!reader.Object(root, {}, "keys", &keys) ||
        !reader.OnlyKnown(keys, QStringLiteral("keys"), {"g729", "ip_phones", "recording"}) ||
        !KeyAmount(reader, keys, "g729", row.g729KeyAmounts, &file.nG729Key) ||
        !KeyAmount(reader, keys, "ip_phones", row.ipPhonesKeyAmounts, &file.nIpPhonesKey) ||
        !KeyAmount(reader, keys, "recording", row.recordingKeyAmounts, &file.nRecordingKey) ||
        !reader.Object(root, {}, "choices", &choices) ||
        !reader.Mix(choices, QStringLiteral("choices"), &file.mix)) {
        return false;
    }

    // Only "en" and "es" are accepted; a value that is not a string matches neither and fails as
    // UnknownLanguage.
    const QJsonValue language = root.value(QLatin1String("language"));
    if (!language.isUndefined()) {
        for (int32_t i = 0; i < 2; ++i) {
            if (language.toString() == QLatin1String(kLanguageCodes[i])) {
                file.language = Labels::FromRow(i);
            }
        }
        if (!file.language) {
            return reader.Fail(EProblem::UnknownLanguage, QStringLiteral("language"),
                               CFieldReader::ValueText(language), QStringLiteral("en, es"));
        }
    }

    // The request is read last, and *pOut is written only after all of it has passed, so a failed
    // parse leaves the caller's file as it was.
    if (!reader.Object(root, {}, "request", &request) ||
        !ReadRequest(reader, request, &file.request)) {
        return false;
    }
    *pOut = file;
    return true;
}

bool ReadAtMost(const QString& strPath, int64_t nMaxBytes, QByteArray* pBytes,
                CReadProblem* pProblem, EInputKinds kinds) {
    QFile f;
    // Opens through OpenInput for the given kinds and, if that succeeds, reads the opened file
    // with the device overload below.
    return OpenInput(strPath, kinds, &f, pProblem) &&
           ReadAtMost(f, strPath, nMaxBytes, pBytes, pProblem);
}

bool ReadAtMost(QIODevice& device, const QString& strName, int64_t nMaxBytes, QByteArray* pBytes,
                CReadProblem* pProblem) {
    auto fail = [&](EProblem kind, const QString& detail, int64_t nLimit) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind, strName, {}, {}, detail, 0, 0, nLimit, false};
        }
        return false;
    };
    // A regular file says its size; a pipe or device is read only up to the limit.
    if (!device.isSequential() && device.size() > nMaxBytes) {
        return fail(EProblem::TooBig, {}, nMaxBytes);
    }
    // A pipe may hand over its bytes in pieces: read until the end or just past the limit.
    QByteArray bytes;
    for (;;) {
        // In total, at most one byte past the limit is asked for, so reading stops as soon as the
        // limit is known to be passed: with a limit of 10 and 6 bytes in hand, the next read asks
        // for 5.
        const QByteArray piece = device.read(nMaxBytes + 1 - bytes.size());
        // An empty piece ends the loop. On a regular file not yet at its end it counts as a read
        // error, reported with the device's error text; on a sequential device it is taken as the
        // end.
        if (piece.isEmpty()) {
            if (!device.atEnd() && !device.isSequential()) {
                return fail(EProblem::CannotOpen, device.errorString(), 0);
            }
            break;
        }
        bytes += piece;
        if (bytes.size() > nMaxBytes) {
            break;
        }
    }
    // The size is checked again after reading; this catches pipes and devices, whose size is only
    // known by reading, and a file that holds more than it reported.
    if (bytes.size() > nMaxBytes) {
        return fail(EProblem::TooBig, {}, nMaxBytes);
    }
    *pBytes = std::move(bytes);
    return true;
}

bool ReadSizingFile(const QString& strPath, CSizingFile* pOut, CReadProblem* pProblem,
                    EInputKinds kinds) {
    QByteArray bytes;
    // The path also serves as the file name in every problem reported.
    return ReadAtMost(strPath, kSizingFileMaxBytes, &bytes, pProblem, kinds) &&
           ParseSizingFile(bytes, strPath, pOut, pProblem);
}

namespace {

// Why a save cannot even start, in the system's words: QSaveFile says only that an existing
// file "is not writable", whether the file system is read-only or the permission is missing.
QString CannotSaveReason(const QString& strPath, const QSaveFile& f) {
    // encodeName gives the path in the file system's encoding, as access() needs it.
    const QByteArray native = QFile::encodeName(strPath);
    const QFileInfo info(strPath);
    if (info.isDir()) {
        return SystemReason(EISDIR);
    }
    // For an existing file, access() with W_OK checks write permission and leaves errno saying why
    // it is refused; errno is read straight afterwards.
    if (info.exists() && ::access(native.constData(), W_OK) != 0) {
        return SystemReason(errno);
    }
    // Otherwise, as for a file that does not exist yet, QSaveFile's own text is used.
    return f.errorString();
}

} // namespace

bool WriteSizingFile(const QString& strPath, const CSizingFile& file, QString* pError,
                     ELanguage language) {
    const QByteArray bytes = SizingFileJson(file);
    // The last guard: a file the reader would refuse is not written (a site or notes over
    // their limits, a number out of range), so nothing is saved that cannot be opened.
    CSizingFile back;
    CReadProblem problem;
    // The round trip parses with no file name, because any problem is reported as a save error in
    // the given language.
    if (!ParseSizingFile(bytes, {}, &back, &problem)) {
        if (pError != nullptr) {
            *pError = ProblemDescription(problem, language);
        }
        return false;
    }
    return WriteBytesAtomically(strPath, bytes, pError, language);
}

bool WriteBytesAtomically(const QString& strPath, const QByteArray& bytes, QString* pError,
                          ELanguage language) {
    auto fail = [&](const QString& reason) {
        if (pError != nullptr) {
            *pError = TranslatedDetail(reason, language);
        }
        return false;
    };
    // Unbuffered, every write checked: a full disk shows at the write that fails, not as a
    // cut-off file that QSaveFile would commit.
    QSaveFile f(strPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail(CannotSaveReason(strPath, f));
    }
    // The writes go straight to the descriptor of QSaveFile's temporary file rather than through
    // QIODevice.
    const int fd = f.handle();
    // Loops because write may take fewer bytes than asked for; EINTR retries without counting
    // anything.
    for (qsizetype nDone = 0; nDone < bytes.size();) {
        const ssize_t n =
            ::write(fd, bytes.constData() + nDone, static_cast<size_t>(bytes.size() - nDone));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes is treated as a full disk (ENOSPC). In every failing case
        // cancelWriting keeps the temporary file from replacing the target, so an existing file
        // stays as it was.
        if (n <= 0) {
            const int nErrno = n < 0 ? errno : ENOSPC;
            f.cancelWriting();
            return fail(SystemReason(nErrno));
        }
        nDone += n;
    }
    // Some file systems report a full disk or a write error only here (QSaveFile's own sync
    // ignores its result).
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int nErrno = errno;
        f.cancelWriting();
        return fail(SystemReason(nErrno));
    }
    // commit puts the temporary file in place of the target; if it fails, QSaveFile's own text is
    // reported.
    if (!f.commit()) {
        return fail(f.errorString());
    }
    return true;
}
