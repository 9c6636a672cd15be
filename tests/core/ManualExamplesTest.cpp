// The manual's examples are what their files give: the trace of the sample call records as
// the window says it once their calls are taken.
#include "core/RecordsTraceWords.h"
#include "io/CallRecordFiles.h"
#include "model/CallReplay.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString SourceFile(const char* path) {
    return QStringLiteral(ORVANE_SOURCE_DIR "/") + QLatin1String(path);
}

// The text with every run of white space as one space, as a wrapped paragraph reads.
QString Flat(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" "));
}

} // namespace

TEST(ManualExamples, TheSampleRecordsTraceIsWhatTheFileGives) {
    CCallRecordSet set;
    ASSERT_TRUE(ReadCallRecords({SourceFile("docs/call-records-sample.csv")},
                                EInputKinds::RegularFiles, &set, [](const CReadProblem& p) {
                                    ADD_FAILURE() << ProblemText(p, Labels::kEnglish).toStdString();
                                }));
    const CCallAnalysis analysis = set.calls.Analyse();
    const CCallReplay replay = ReplayCalls(set.calls);
    CRecordsTrace trace;
    trace.nCalls = analysis.nRecords;
    trace.nDays = analysis.nDays;
    trace.nFirstStart = analysis.nFirstStart;
    trace.nLastEnd = analysis.nLastEnd;
    for (const ECallRoute route : {ECallRoute::Trunk, ECallRoute::Wan}) {
        const auto r = static_cast<size_t>(route);
        (route == ECallRoute::Trunk ? trace.trunk : trace.wan) =
            RouteTraceOf(analysis.routes[r], replay[r]);
    }
    // The loss model's channels at 1 %, as the manual's example takes them: 6 and 3.
    CSizingRequest request;
    request.recordsTrace = trace;
    request.eTrunkCallsFrom = ECallSource::Records;
    request.eWanCallsFrom = ECallSource::Records;
    request.requirement.nTrunkCalls = 6;
    request.requirement.nWanCalls = 3;
    QFile manual(SourceFile("docs/manual.md"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString text = Flat(QString::fromUtf8(manual.readAll()));
    const QString said = RecordsTraceWords::Trace(request, Labels::kEnglish);
    EXPECT_TRUE(text.contains(said)) << said.toStdString();
    EXPECT_TRUE(text.contains(
        RecordsTraceWords::ChoiceName(ERecordsChoice::Model, 0.01, Labels::kEnglish)));
}
