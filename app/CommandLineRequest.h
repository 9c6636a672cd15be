#pragma once

#include "io/LabelLanguage.h"

#include "app/CommandLineOptions.h"
#include "io/CallColumns.h"
#include "io/CallsOutput.h"
#include "model/ErlangSolve.h"
#include "model/PricedBill.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <array>
#include <cstdint>

// How --calls reads the files: --columns, --routes, --all-calls, --date-order, --keep-going.
struct CCallsReading {
    CCallColumnMapping columns;
    QString strRules;
    bool bAllCalls = false;
    EDateOrder eDateOrder = EDateOrder::Auto; // --date-order
    bool bKeepGoing = false;
};

// What --erlang asks: the figures as read (NaN where a value is not a number), each with the
// argument that gave it as typed ("traffic=8.95", "--recall 2"), by EErlangFigure; their ranges
// are checked when it runs, as a bad input rather than a usage error.
struct CErlangRequest {
    ETrafficModel eModel = ETrafficModel::ErlangB;
    EErlangUnknown eUnknown = EErlangUnknown::Channels;
    std::array<double, 6> values{};
    std::array<QString, 6> given;
};

// What the arguments ask for, every option checked against the table and its value read.
struct CCommandLineRequest {
    enum class EAnswer { Run, Help, Version, UsageError };
    EAnswer eAnswer = EAnswer::Run;
    // The usage text (Help) or what is wrong, without the program's name (UsageError).
    QString strText;

    Cli::ECommand eCommand = Cli::kNoCommand;
    QStringList files;
    QString strOut;                    // --report's or --xlsx's OUT
    int32_t nMargin = -1;              // -1: each sizing file's own
    std::optional<ELanguage> language; // none: none asked
    Cli::EFormat eFormat = Cli::EFormat::Json;
    CCallsOptions calls;   // --gos, --model, --recall
    CCallsReading reading; // --columns, --routes, --all-calls
    CErlangRequest erlang; // --erlang's figures, --model, --recall
    QString strPrices;     // --prices' LIST, empty without a quote
    CQuoteTerms terms;     // --discount, --tax
};

// arguments as main has them, the program's name first.
CCommandLineRequest ParseCommandLine(const QStringList& arguments);
