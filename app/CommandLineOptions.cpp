/*
 * Holds the single table of command-line options: names, one-letter names, value names, help, the
 * commands each goes with and the command it selects. A second table holds the output formats. A
 * compile-time check keeps the option rows in EOption order, so Row can index by enum value.
 * IsOption scans raw argv strings without Qt, which lets the caller choose between window and
 * command line before any application object exists. AddOptions feeds the same rows to
 * QCommandLineParser, and the remaining helpers phrase commands and lists for messages.
 */
#include "app/CommandLineOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace Cli {

namespace {

// The options shared by the three sizing commands (fit, xlsx, report), such as --margin, --lang
// and --prices.
constexpr unsigned kSizing = kFit | kXlsx | kReport;

// clang-format off
constexpr std::array<COptionRow, kOptionCount> kOptions = {{
    {EOption::Help, "help", "?h", nullptr, "Displays help on commandline options.", kNoCommand,
     kNoCommand},
    {EOption::HelpAll, "help-all", "", nullptr, "Displays help including Qt specific options.",
     kNoCommand, kNoCommand},
    {EOption::Version, "version", "v", nullptr, "Displays version information.", kNoCommand,
     kNoCommand},
    {EOption::Fit, "fit", "", nullptr,
     "Write, for every site of the FILEs, the nine models' verdicts.", kFit | kXlsx, kFit},
    // Its argument is the format table's names.
    {EOption::Format, "format", "", nullptr,
     "Output of --fit: json (the default; see the manual page), csv, text, summary (one line a "
     "site, then totals) or summary-csv. Of --calls and --erlang: json, csv or text.",
     kFit | kCalls | kErlang, kNoCommand},
    {EOption::Margin, "margin", "", "PERCENT",
     "Size every site grown by PERCENT (0 to 1000), each number rounded up; without it a sizing "
     "file's own margin applies. With --fit or --report.", kSizing, kNoCommand},
    {EOption::Lang, "lang", "", "en|es",
     "Language of --format text and summary (also with --calls), and of the report pages of CSV "
     "sites: en (the default) or es.", kSizing | kCalls | kErlang, kNoCommand},
    {EOption::Report, "report", "", "OUT.pdf",
     "Write the one-page report of every site of the FILEs to OUT.pdf.", kReport, kReport},
    {EOption::Xlsx, "xlsx", "", "OUT.xlsx",
     "With --fit: write the FILEs' sites to OUT.xlsx as a spreadsheet (a sheet of sites, their "
     "models, licences and links, and one of totals as formulas) instead of the output on "
     "stdout; --lang gives its language.", kXlsx, kNoCommand},
    {EOption::Calls, "calls", "", nullptr,
     "Read the FILEs as call records (CSV) and write their busy hours, peak of simultaneous calls "
     "and the channels they need, per route.", kCalls, kCalls},
    {EOption::Gos, "gos", "", "P",
     "With --calls: the grade of service, the share of calls allowed to find every channel busy "
     "(0.01 or 1%, the default).", kCalls, kNoCommand},
    {EOption::Model, "model", "", "M",
     "With --calls: the loss model, auto (the default), erlang-b, extended-erlang-b, engset or "
     "poisson. With --erlang: any of them but auto (erlang-b by default).", kCalls | kErlang,
     kNoCommand},
    {EOption::Recall, "recall", "", "R",
     "With --calls --model extended-erlang-b: the share of blocked callers who retry (0 to 1, or "
     "a percentage; default 0.5). The same with --erlang.", kCalls | kErlang, kNoCommand},
    {EOption::Columns, "columns", "", "MAPPING",
     "With --calls: which column is which, as ROLE=COLUMN pairs "
     "(start=calldate,duration=billsec,route=dstchannel); roles: start, date, time, end, "
     "duration, billed, direction, route, disposition, caller, callee, id. The other columns are "
     "known by their names.", kCalls, kNoCommand},
    {EOption::Routes, "routes", "", "RULES.csv",
     "With --calls: the route rules, a CSV file of field,pattern,route rows tried in order "
     "(route, number, numbers or direction; trunk, wan or internal).", kCalls, kNoCommand},
    {EOption::AllCalls, "all-calls", "", nullptr,
     "With --calls: count every call, not only the answered ones.", kCalls, kNoCommand},
    {EOption::Erlang, "erlang", "", nullptr,
     "Solve a traffic table for its third figure: given two of traffic=E (offered Erlangs, 0 to "
     "100000), channels=N (1 to 200000) and gos=P (the grade of service, 0.0001 to 0.5, or 0.01% "
     "to 50%) in place of the FILEs, write the channels needed, the most traffic carried (to "
     "0.001 E) or the blocking (to 0.0001); with --model engset, users=N (1 to 100000) too.",
     kErlang, kErlang},
    {EOption::DateOrder, "date-order", "", "dmy|mdy|ymd",
     "With --calls: how dates of two fields and the year are read: day/month (dmy), month/day "
     "(mdy) or year first (ymd); without it each file's dates tell, else the --lang order.",
     kCalls, kNoCommand},
    {EOption::KeepGoing, "keep-going", "", nullptr,
     "With --calls: size a file even when more than 1 % of its rows are refused.", kCalls,
     kNoCommand},
    {EOption::Prices, "prices", "", "LIST.csv",
     "With --fit: price the sites' bill of materials from the reseller's LIST.csv (item, "
     "part_number, description, unit_price; see the manual) and add the quote to the output "
     "(json, text or summary) or the spreadsheet; with --report, a quote page. Without it, a "
     "project file's kept quote prices it.", kSizing, kNoCommand},
    {EOption::Discount, "discount", "", "PERCENT",
     "With --prices: the discount on the quote's subtotal (0 to 100, at most two decimals).",
     kSizing, kNoCommand},
    {EOption::Tax, "tax", "", "PERCENT",
     "With --prices: the tax on the quote's subtotal less the discount (0 to 100, at most two "
     "decimals).", kSizing, kNoCommand},
}};

// The first row, json, is the default in FormatOf. bWords marks text and summary, the only formats
// --lang is accepted with. Summary and summary-csv belong to --fit alone.
constexpr std::array<CFormatRow, 5> kFormats = {{
    {EFormat::Json,       "json",        kFit | kCalls | kErlang, false},
    {EFormat::Csv,        "csv",         kFit | kCalls | kErlang, false},
    {EFormat::Text,       "text",        kFit | kCalls | kErlang, true},
    {EFormat::Summary,    "summary",     kFit,          true},
    {EFormat::SummaryCsv, "summary-csv", kFit,          false},
}};
// clang-format on

constexpr bool InEnumOrder() {
    // Runs at compile time through the static_assert in Options. Each row's eOption must equal its
    // index.
    for (size_t i = 0; i < kOptionCount; ++i) {
        if (static_cast<size_t>(kOptions[i].eOption) != i) {
            return false;
        }
    }
    return true;
}

// How the commands are typed, in the order they are named.
constexpr std::array<std::pair<unsigned, const char*>, 4> kCommandWords = {{
    {kFit | kXlsx, "--fit"},
    {kReport, "--report"},
    {kCalls, "--calls"},
    {kErlang, "--erlang"},
}};

// arg, already past its dashes, must equal the name exactly or continue with '='. "format=csv"
// matches "format", but "formats" does not.
bool Matches(const char* arg, const char* option) {
    const size_t n = std::strlen(option);
    return std::strncmp(arg, option, n) == 0 && (arg[n] == '\0' || arg[n] == '=');
}

// The Format row has no argument name of its own. Its value name is the format names joined by
// '|', "json|csv|text|summary|summary-csv", so the usage text always lists the current formats.
QString ArgumentOf(const COptionRow& row) {
    if (row.eOption != EOption::Format) {
        return row.argument != nullptr ? QString::fromLatin1(row.argument) : QString();
    }
    QStringList names;
    for (const CFormatRow& format : kFormats) {
        names << QLatin1String(format.name);
    }
    return names.join(u'|');
}

} // namespace

// Format counts as taking a value even though its argument field is nullptr, matching ArgumentOf.
bool TakesValue(const COptionRow& row) {
    return row.argument != nullptr || row.eOption == EOption::Format;
}

// The static_assert sits here so that a table out of EOption order fails the build.
const std::array<COptionRow, kOptionCount>& Options() {
    static_assert(InEnumOrder(), "the table's rows follow EOption");
    return kOptions;
}

// Indexes directly, which is correct only because the rows follow EOption, as Options asserts.
const COptionRow& Row(EOption eOption) {
    return kOptions[static_cast<size_t>(eOption)];
}

const std::array<CFormatRow, 5>& Formats() {
    return kFormats;
}

// Recognises "--name" and "--name=value" for any long name, and "-x" or "-x=value" for any
// one-letter name. Grouped letters such as "-hv" are not recognised. An empty shortNames
// contributes nothing. arg[1] and arg[2] are read only after the character before them matched a
// non-NUL character.
bool IsOption(const char* arg) {
    for (const COptionRow& row : kOptions) {
        if (arg[0] == '-' && arg[1] == '-' && Matches(arg + 2, row.name)) {
            return true;
        }
        for (const char* p = row.shortNames; *p != '\0'; ++p) {
            if (arg[0] == '-' && arg[1] == *p && (arg[2] == '\0' || arg[2] == '=')) {
                return true;
            }
        }
    }
    return false;
}

// Each row becomes one QCommandLineOption with its one-letter names first and its long name last.
// The help is read as UTF-8.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Trelis IPPBX resource calculator.\n"
        "Without options it opens the calculator's window, with FILE that sizing file.\n"
        "Exit status: 0 every input read, 1 a bad input (each told on stderr, the other\n"
        "sites still written), 2 a usage error."));
    for (const COptionRow& row : kOptions) {
        QStringList names;
        for (const char* p = row.shortNames; *p != '\0'; ++p) {
            names << QString(QLatin1Char(*p));
        }
        names << QLatin1String(row.name);
        parser.addOption(QCommandLineOption(names, QString::fromUtf8(row.help), ArgumentOf(row)));
    }
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A CSV file of sites (- for the standard input) or a sizing file "
                       "(*.orvane.json); with --calls, a CSV file of call records; with "
                       "--erlang, two of traffic=E, channels=N and gos=P (and users=N)."),
        QStringLiteral("FILE..."));
}

// Qt's usage line names the program by the path it was started from. The text between "Usage: " (7
// characters) and " [options]" is replaced by the application name, so "Usage: /some/dir/prog
// [options]" becomes "Usage: NAME [options]". Nothing changes if either marker is missing.
QString UsageText(const QCommandLineParser& parser) {
    QString text = parser.helpText().trimmed();
    const qsizetype nEnd = text.indexOf(QStringLiteral(" [options]"));
    if (text.startsWith(QStringLiteral("Usage: ")) && nEnd > 0) {
        text.replace(7, nEnd - 7, QCoreApplication::applicationName());
    }
    return text;
}

// Words follow kCommandWords' order. kXlsx shares --fit's mask, so kXlsx alone gives "--fit", and
// kFit|kCalls gives "--fit or --calls".
QString CommandsPhrase(unsigned commands) {
    QStringList words;
    for (const auto& [mask, word] : kCommandWords) {
        if ((commands & mask) != 0) {
            words << QLatin1String(word);
        }
    }
    return Listed(words, QStringLiteral("or"));
}

// Zero items give an empty string and one item gives itself. Three give "a, b or c", with the word
// only before the last item.
QString Listed(const QStringList& items, const QString& strWord) {
    if (items.size() < 2) {
        return items.join(QString());
    }
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + u' ' + strWord + u' ' +
           items.last();
}

} // namespace Cli
