#pragma once

#include "app/CommandLineOptions.h"
#include "io/CallColumns.h"
#include "io/CallsOutput.h"
#include "model/PricedBill.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// How --calls reads the files: --columns, --routes, --all-calls.
struct CCallsReading {
    CCallColumnMapping columns;
    QString strRules;
    bool bAllCalls = false;
};

// What the arguments ask for, every option checked against the table and its value read.
struct CCommandLineRequest {
    enum class EAnswer { Run, Help, Version, UsageError };
    EAnswer eAnswer = EAnswer::Run;
    // The usage text (Help) or what is wrong, without the program's name (UsageError).
    QString strText;

    Cli::ECommand eCommand = Cli::kNoCommand;
    QStringList files;
    QString strOut;       // --report's or --xlsx's OUT
    int32_t nMargin = -1; // -1: each sizing file's own
    int nLanguage = -1;   // -1: none asked
    Cli::EFormat eFormat = Cli::EFormat::Json;
    CCallsOptions calls;   // --gos, --model, --recall
    CCallsReading reading; // --columns, --routes, --all-calls
    QString strPrices;     // --prices' LIST, empty without a quote
    CQuoteTerms terms;     // --discount, --tax
};

// arguments as main has them, the program's name first.
CCommandLineRequest ParseCommandLine(const QStringList& arguments);
