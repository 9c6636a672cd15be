/*
 * Runs --erlang. RunErlang copies the request's figures into a CErlangQuestion and checks them in
 * order: each figure given must be a number, and the counts must be whole, before the first
 * out-of-range figure is looked for. Only then is the question solved, and the answer is written
 * to stdout as CSV, text or JSON. The first problem found is reported on stderr with the argument
 * as typed, and the exit status is 1.
 */
#include "app/ErlangCommand.h"

#include "core/ErlangWords.h"
#include "io/ErlangOutput.h"
#include "io/LabelLanguage.h"
#include "io/SafeTextQt.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kExitBadInput = 1;

void PrintMessage(const QString& line) {
    const QByteArray bytes = (SafeText::Escaped(line) + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// A whole figure held as a double, kept out of int32's reach beyond the ranges' ends so that
// the range check tells it.
int32_t Whole(double d) {
    // For example, 2.5e10 becomes 1e9 and -7 becomes -1, both still outside the ranges, instead of
    // a cast that overflows; values already inside the range are not changed.
    return static_cast<int32_t>(std::clamp(d, -1.0, 1e9));
}

} // namespace

int RunErlang(const CCommandLineRequest& request) {
    const CErlangRequest& r = request.erlang;
    const ELanguage language = request.language.value_or(Labels::kEnglish);
    auto value = [&r](EErlangFigure e) { return r.values[static_cast<size_t>(e)]; };
    CErlangQuestion q;
    q.model.eModel = r.eModel;
    q.model.nSources = Whole(value(EErlangFigure::Users));
    q.model.dRecall = value(EErlangFigure::Recall);
    q.eUnknown = r.eUnknown;
    q.dErlangs = value(EErlangFigure::Traffic);
    q.nChannels = Whole(value(EErlangFigure::Channels));
    q.dGrade = value(EErlangFigure::Grade);
    auto tell = [&](EErlangFigure e, ErlangWords::EGivenProblem eProblem) {
        PrintMessage(
            QCoreApplication::applicationName() + QStringLiteral(": ") +
            ErlangWords::GivenProblem(q, e, r.given[static_cast<size_t>(e)], eProblem, language));
        return kExitBadInput;
    };
    // What is not a number, or not whole where a count is wanted, before any range.
    for (const EErlangFigure e :
         {EErlangFigure::Users, EErlangFigure::Recall, EErlangFigure::Traffic,
          EErlangFigure::Channels, EErlangFigure::Grade}) {
        // An empty argument text means the figure was not given, so its value is not checked here.
        if (r.given[static_cast<size_t>(e)].isEmpty()) {
            continue;
        }
        const double d = value(e);
        // Only the first bad figure is reported, in the order of this list: Users, Recall,
        // Traffic, Channels, then Grade.
        if (std::isnan(d)) {
            return tell(e, ErlangWords::EGivenProblem::NotANumber);
        }
        const bool bCount = e == EErlangFigure::Users || e == EErlangFigure::Channels;
        // For example, channels=2.5 fails here, while 3.0 passes. Infinities skip this test and
        // are left to the range check.
        if (bCount && std::isfinite(d) && d != std::floor(d)) {
            return tell(e, ErlangWords::EGivenProblem::NotWhole);
        }
    }
    const EErlangFigure eBad = FirstOutOfRange(q);
    if (eBad != EErlangFigure::None) {
        return tell(eBad, ErlangWords::EGivenProblem::OutOfRange);
    }
    const CErlangAnswer answer = SolveErlang(q);
    std::string out;
    // Any format other than CSV or text, including the default, gets JSON.
    switch (request.eFormat) {
    case Cli::EFormat::Csv:
        AppendErlangAnswer(out, EErlangFormat::Csv, q, answer);
        break;
    case Cli::EFormat::Text:
        out = (ErlangWords::Answer(q, answer, language) + u'\n').toStdString();
        break;
    default:
        AppendErlangAnswer(out, EErlangFormat::Json, q, answer);
        break;
    }
    // The flush is checked as well, because a buffered write can fail only when it is flushed.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        PrintMessage(QCoreApplication::applicationName() +
                     QStringLiteral(": cannot write the output: ") +
                     QString::fromLocal8Bit(std::strerror(errno)));
        return kExitBadInput;
    }
    return 0;
}
