#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

class QCommandLineParser;

// The command line's options in one table, which the parse, the usage text and the choice
// between the window and the command line all read.
namespace Cli {

// What a run does, as bits: an option names the commands it goes with.
enum ECommand : unsigned {
    kNoCommand = 0,
    kFit = 1U << 0,
    kXlsx = 1U << 1, // --fit --xlsx: the spreadsheet instead of the output on stdout
    kReport = 1U << 2,
    kCalls = 1U << 3,
    kErlang = 1U << 4,
};

// The options in the table's order, which is the usage text's.
enum class EOption {
    Help,
    HelpAll,
    Version,
    Fit,
    Format,
    Margin,
    Lang,
    Report,
    Xlsx,
    Calls,
    Gos,
    Model,
    Recall,
    Columns,
    Routes,
    AllCalls,
    Erlang,
    DateOrder,
    KeepGoing,
    Prices,
    Discount,
    Tax,
};
inline constexpr size_t kOptionCount = static_cast<size_t>(EOption::Tax) + 1;

struct COptionRow {
    EOption eOption;
    const char* name;       // the long name, without its dashes
    const char* shortNames; // one-letter names, a character each ("?h"), or ""
    const char* argument;   // the value's name in the usage text; nullptr for a switch
    const char* help;
    // The commands it goes with; kNoCommand for those that answer alone (help, version).
    unsigned commands;
    // The command it asks for (one a run), kNoCommand for the options that go with one.
    ECommand eCommand;
};
const std::array<COptionRow, kOptionCount>& Options();
const COptionRow& Row(EOption eOption);
// Whether the option takes a value (--format's names come from the formats' table).
bool TakesValue(const COptionRow& row);

// The output formats in the usage text's order, with the commands that write each.
enum class EFormat { Json, Csv, Text, Summary, SummaryCsv };
struct CFormatRow {
    EFormat eFormat;
    const char* name;
    unsigned commands;
    bool bWords; // written for people, in a label language (--lang)
};
const std::array<CFormatRow, 5>& Formats();

// Whether arg is one of the table's options (--name, --name=value, -x).
bool IsOption(const char* arg);

// Adds every option of the table and the FILE argument; the usage text is the parser's.
void AddOptions(QCommandLineParser& parser);
// The usage text, naming the program as people call it rather than by the path it was
// started from.
QString UsageText(const QCommandLineParser& parser);

// "--fit or --report": the commands of a mask as they are typed.
QString CommandsPhrase(unsigned commands);
// "a, b or c" (strWord "or") or "a, b and c".
QString Listed(const QStringList& items, const QString& strWord);

} // namespace Cli
