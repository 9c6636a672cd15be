// The options table against what reads it: the usage text, the parse and the choice of the
// command line over the window.
#include "app/CommandLine.h"
#include "app/CommandLineOptions.h"
#include "app/CommandLineRequest.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Cli;

namespace {

// The arguments that ask for each command, with whatever every option it takes needs beside it
// (--lang a format for people, --recall the extended Erlang B model).
const std::map<unsigned, QStringList> kCommandArguments = {
    {kFit, {QStringLiteral("--fit"), QStringLiteral("--format"), QStringLiteral("text")}},
    {kXlsx, {QStringLiteral("--fit"), QStringLiteral("--xlsx"), QStringLiteral("o.xlsx")}},
    {kReport, {QStringLiteral("--report"), QStringLiteral("o.pdf")}},
    {kCalls,
     {QStringLiteral("--calls"), QStringLiteral("--model"), QStringLiteral("extended-erlang-b"),
      QStringLiteral("--format"), QStringLiteral("text")}},
};

// A value each option takes.
const std::map<EOption, QString> kValues = {
    {EOption::Format, QStringLiteral("csv")},
    {EOption::Margin, QStringLiteral("25%")},
    {EOption::Lang, QStringLiteral("es")},
    {EOption::Report, QStringLiteral("o.pdf")},
    {EOption::Xlsx, QStringLiteral("o.xlsx")},
    {EOption::Gos, QStringLiteral("1%")},
    {EOption::Model, QStringLiteral("Erlang-B")},
    {EOption::Recall, QStringLiteral("0.3")},
    {EOption::Columns, QStringLiteral("start=calldate")},
    {EOption::Routes, QStringLiteral("rules.csv")},
    {EOption::DateOrder, QStringLiteral("mdy")},
    {EOption::Prices, QStringLiteral("prices.csv")},
    {EOption::Discount, QStringLiteral("7.5")},
    {EOption::Tax, QStringLiteral("21%")},
};

// The options an option needs beside it: a quote's terms go with its price list.
const std::map<EOption, QStringList> kNeeds = {
    {EOption::Discount, {QStringLiteral("--prices"), QStringLiteral("prices.csv")}},
    {EOption::Tax, {QStringLiteral("--prices"), QStringLiteral("prices.csv")}},
};

CCommandLineRequest Parse(const QStringList& arguments) {
    return ParseCommandLine(QStringList{QStringLiteral("Orvane_Calc")} + arguments +
                            QStringList{QStringLiteral("sites.csv")});
}

} // namespace

// Every option is in the usage text with its value's name, and the command line is chosen
// over the window by each of its names.
TEST(CommandLineTable, EveryOptionIsInTheUsageTextAndChoosesTheCommandLine) {
    QCommandLineParser parser;
    AddOptions(parser);
    const QString usage = UsageText(parser);
    for (const COptionRow& row : Options()) {
        const QString name = QStringLiteral("--") + QLatin1String(row.name);
        EXPECT_TRUE(usage.contains(QStringLiteral("  ") + name) ||
                    usage.contains(QStringLiteral(", ") + name))
            << row.name;
        if (row.argument != nullptr) {
            EXPECT_TRUE(
                usage.contains(name + QStringLiteral(" <") + QLatin1String(row.argument) + u'>'))
                << row.name;
        }
        std::string arg = "--" + std::string(row.name);
        char* argv[] = {const_cast<char*>("Orvane_Calc"), arg.data(), nullptr};
        EXPECT_TRUE(WantsCommandLine(2, argv)) << arg;
        for (const char* p = row.shortNames; *p != '\0'; ++p) {
            std::string shortArg = {'-', *p};
            char* shortArgv[] = {const_cast<char*>("Orvane_Calc"), shortArg.data(), nullptr};
            EXPECT_TRUE(WantsCommandLine(2, shortArgv)) << shortArg;
            EXPECT_EQ(Parse({QString::fromStdString(shortArg)}).eAnswer, Parse({name}).eAnswer)
                << shortArg;
        }
    }
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: ")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--format <json|csv|text|summary|summary-csv>")));
}

// Each option is taken by the commands the table gives it and refused, in one message naming
// the option, by every other.
TEST(CommandLineTable, EachOptionGoesWithItsCommandsOnly) {
    for (const COptionRow& row : Options()) {
        if (row.commands == kNoCommand) {
            continue;
        }
        QStringList option{QStringLiteral("--") + QLatin1String(row.name)};
        if (kValues.count(row.eOption) != 0) {
            option << kValues.at(row.eOption);
        }
        if (kNeeds.count(row.eOption) != 0) {
            option << kNeeds.at(row.eOption);
        }
        for (const auto& [command, arguments] : kCommandArguments) {
            const CCommandLineRequest request = Parse(arguments + option);
            if ((row.commands & command) != 0) {
                EXPECT_EQ(request.eAnswer, CCommandLineRequest::EAnswer::Run)
                    << row.name << " with " << arguments.join(u' ').toStdString() << ": "
                    << request.strText.toStdString();
                EXPECT_EQ(request.eCommand, command) << row.name;
            } else {
                EXPECT_EQ(request.eAnswer, CCommandLineRequest::EAnswer::UsageError)
                    << row.name << " with " << arguments.join(u' ').toStdString();
                // The table's first option out of place is named: one needed comes before.
                const QString named = kNeeds.count(row.eOption) != 0
                                          ? kNeeds.at(row.eOption).first()
                                          : option.first();
                EXPECT_TRUE(request.strText.contains(named)) << request.strText.toStdString();
            }
        }
    }
}
