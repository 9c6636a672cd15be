/*
 * Runs the --calls command from a parsed request and returns its exit status. It reads the route
 * rules, if any, and then every call-record file into one CCallRecordSet, printing each read
 * problem and each per-file note as it goes. It then analyses and replays the calls and writes
 * them as text or as JSON/CSV into a CStdoutText buffer that is flushed once. The status is
 * kExitBadInput when no file was taken or any read failed, and OutputNotWritten's status when the
 * flush fails. Otherwise it is 0.
 */
#include "app/CallsCommand.h"

#include "app/CallsText.h"
#include "app/CommandMessages.h"
#include "app/ProgressLine.h"
#include "app/StdoutText.h"
#include "io/CallRecordFiles.h"
#include "io/CallsOutput.h"
#include "io/FileName.h"
#include "io/LabelLanguage.h"
#include "io/ReadProblem.h"
#include "io/RouteRulesCsv.h"
#include "model/CallReplay.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

// Summary and SummaryCsv also land in the default branch. Yet FormatOf admits only json, csv and
// text for --calls, so in practice the default branch only sees Json.
ECallsFormat CallsFormatOf(Cli::EFormat eFormat) {
    switch (eFormat) {
    case Cli::EFormat::Csv:
        return ECallsFormat::Csv;
    case Cli::EFormat::Text:
        return ECallsFormat::Text;
    default:
        return ECallsFormat::Json;
    }
}

// Every call-record file read as one set; every bad row told (a sizing needs to know what
// it left out), then the analysis.
int AnalyseCalls(const QStringList& files, ECallsFormat format, const CCallsOptions& options,
                 const CCallsReading& reading, ELanguage language) {
    CCallRecordSet set;
    set.columns = reading.columns;
    set.bAllCalls = reading.bAllCalls;
    set.eDateOrder = reading.eDateOrder;
    set.bKeepGoing = reading.bKeepGoing;
    // Dates that never tell their order are read as the language's.
    set.eFallbackOrder = language == Labels::kSpanish ? EDateOrder::Dmy : EDateOrder::Mdy;
    // Stays true when no --routes file was given. A failed rules read does not stop the files
    // being read, but it makes the exit status kExitBadInput.
    bool bRulesRead = true;
    if (!reading.strRules.isEmpty()) {
        bRulesRead =
            RouteRulesCsv::Read(reading.strRules, &set.rules, [language](const CReadProblem& p) {
                PrintMessage(ProblemText(p, language));
            });
    }
    CProgressLine progress(QStringLiteral("call records"), QStringLiteral("MB read"));
    // nBytes counts bytes read within the current file. When it falls below the last value, a new
    // file has begun, so the last file's final count is added to nBefore. For example, A reports 3
    // MiB and then 5 MiB, and B reports 1 MiB: nBefore becomes 5 MiB and the total is 6 MiB.
    // Shifting right by 20 turns bytes into whole MiB.
    int64_t nBefore = 0; // the files read before the one at hand
    int64_t nLast = 0;
    // ReadCallRecords is the left operand of &&, so the files are read even when the rules file
    // failed. Both results feed the exit status.
    const bool bAllRead =
        ReadCallRecords(
            files, EInputKinds::AlsoStreams, &set,
            [&](const CReadProblem& problem) { PrintMessage(ProblemText(problem, language)); },
            [&](int64_t nBytes) {
                if (nBytes < nLast) {
                    nBefore += nLast; // the next file
                }
                nLast = nBytes;
                progress.Step((nBefore + nBytes) >> 20, -1);
                return true;
            },
            [language](const CReadProblem& note) { PrintMessage(ProblemText(note, language)); }) &&
        bRulesRead;
    // Not-answered and repeated counts are told only for files that were taken. The mostly-refused
    // note is told for any file that has the flag.
    bool bAnyTaken = false;
    for (const CCallFileResult& f : set.files) {
        bAnyTaken = bAnyTaken || f.bTaken;
        if (f.bTaken && f.nNotAnswered > 0) {
            CReadProblem skipped{EProblem::NotAnswered, f.strFile, {}, {}, {}, 0, 0, 0, true};
            skipped.strValue = QString::number(f.nNotAnswered);
            PrintMessage(ProblemText(skipped, language));
        }
        if (f.bMostlyRefused) {
            PrintMessage(QCoreApplication::applicationName() + QStringLiteral(": ") +
                         FileName::Shown(f.strFile) +
                         QStringLiteral(": --keep-going sizes the rows read all the same"));
        }
        if (f.bTaken && f.nRepeated > 0) {
            CReadProblem repeated{EProblem::RepeatedRows, f.strFile, {}, {}, {}, 0, 0, 0, true};
            repeated.strValue = QString::number(f.nRepeated);
            PrintMessage(ProblemText(repeated, language));
        }
    }
    // A table of no records would read as calls that need no channel.
    if (!bAnyTaken) {
        PrintMessage(QCoreApplication::applicationName() +
                     QStringLiteral(": no file of call records was taken; nothing written"));
        return kExitBadInput;
    }
    CStdoutText output;
    // The analysis and the replay both work from the same merged calls. The replay is always
    // passed, so the text output always includes its sections.
    const CCallAnalysis analysis = set.calls.Analyse();
    const CCallReplay replay = ReplayCalls(set.calls);
    if (format == ECallsFormat::Text) {
        AppendCallsText(output.Text(), set, analysis, options, language, &replay);
    } else {
        AppendCallsAnalysis(output.Text(), format, set, analysis, options, &replay);
    }
    // A failed flush takes precedence over a bad-input status, since nothing reached stdout.
    if (!output.Flush()) {
        return OutputNotWritten();
    }
    return bAllRead ? 0 : kExitBadInput;
}

} // namespace

// Without --lang the labels and the fallback date order are English.
int RunCalls(const CCommandLineRequest& request) {
    return AnalyseCalls(request.files, CallsFormatOf(request.eFormat), request.calls,
                        request.reading, request.language.value_or(Labels::kEnglish));
}
