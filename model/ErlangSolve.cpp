#include "model/ErlangSolve.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest traffic on the thousandths' grid at or below dErlangs whose blocking holds the
// grade. The root is found to a millionth, so its thousandth nearly always holds; where it does
// not (a model's loss leaps, as Engset's does when every user is always calling), a bisection
// over the grid below.
double CarriedThousandths(const CLossModel& model, int32_t nChannels, double dGrade,
                          double dErlangs) {
    auto holds = [&](int64_t n) {
        return LossOf(model, nChannels, static_cast<double>(n) / 1000.0) <= dGrade;
    };
    int64_t hi = static_cast<int64_t>(std::floor(dErlangs * 1000.0));
    if (hi <= 0 || holds(hi)) {
        return static_cast<double>(std::max<int64_t>(hi, 0)) / 1000.0;
    }
    int64_t lo = 0; // no traffic always holds
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        (holds(mid) ? lo : hi) = mid;
    }
    return static_cast<double>(lo) / 1000.0;
}

// No traffic is never blocked, whatever the channels.
double Blocking(const CLossModel& model, int32_t nChannels, double dErlangs) {
    return dErlangs > 0.0 ? LossOf(model, nChannels, dErlangs) : 0.0;
}

bool Within(double d, const CErlangRange& range) {
    return std::isfinite(d) && d >= range.dMin && d <= range.dMax;
}

} // namespace

CErlangRange RangeOf(const CErlangQuestion& question, EErlangFigure eFigure) {
    const CLossModel& model = question.model;
    switch (eFigure) {
    case EErlangFigure::Traffic:
        // Engset's users cannot offer more than one Erlang each.
        return {0.0, model.eModel == ETrafficModel::Engset && model.nSources >= 1 &&
                             model.nSources < kMaxErlangs
                         ? static_cast<double>(model.nSources)
                         : kMaxErlangs};
    case EErlangFigure::Channels:
        return {1.0, static_cast<double>(kMaxChannels)};
    case EErlangFigure::Grade:
        return {kSolveMinGrade, kSolveMaxGrade};
    case EErlangFigure::Users:
        return {1.0, static_cast<double>(kMaxSources)};
    case EErlangFigure::Recall:
        return {0.0, 1.0};
    case EErlangFigure::None:
        break;
    }
    return {};
}

EErlangFigure FirstOutOfRange(const CErlangQuestion& q) {
    const ETrafficModel eModel = q.model.eModel;
    // The model's own figures first: the traffic's range depends on the users.
    if (eModel == ETrafficModel::Engset &&
        !Within(q.model.nSources, RangeOf(q, EErlangFigure::Users))) {
        return EErlangFigure::Users;
    }
    if (eModel == ETrafficModel::ExtendedErlangB &&
        !Within(q.model.dRecall, RangeOf(q, EErlangFigure::Recall))) {
        return EErlangFigure::Recall;
    }
    if (q.eUnknown != EErlangUnknown::Traffic &&
        !Within(q.dErlangs, RangeOf(q, EErlangFigure::Traffic))) {
        return EErlangFigure::Traffic;
    }
    if (q.eUnknown != EErlangUnknown::Channels &&
        !Within(q.nChannels, RangeOf(q, EErlangFigure::Channels))) {
        return EErlangFigure::Channels;
    }
    if (q.eUnknown != EErlangUnknown::Grade &&
        !Within(q.dGrade, RangeOf(q, EErlangFigure::Grade))) {
        return EErlangFigure::Grade;
    }
    return EErlangFigure::None;
}

CErlangAnswer SolveErlang(const CErlangQuestion& q) {
    CErlangAnswer a;
    if (FirstOutOfRange(q) != EErlangFigure::None) {
        return a;
    }
    a.dErlangs = q.dErlangs;
    a.nChannels = q.nChannels;
    a.dGrade = q.dGrade;
    switch (q.eUnknown) {
    case EErlangUnknown::Channels:
        a.nChannels = ChannelsOf(q.model, q.dErlangs, q.dGrade);
        break;
    case EErlangUnknown::Traffic:
        a.dErlangs = CarriedThousandths(q.model, q.nChannels, q.dGrade,
                                        CarriedOf(q.model, q.nChannels, q.dGrade));
        break;
    case EErlangUnknown::Grade:
        break;
    }
    if (a.nChannels < 0) {
        return a;
    }
    a.dBlocking = Blocking(q.model, a.nChannels, a.dErlangs);
    if (q.eUnknown == EErlangUnknown::Grade) {
        a.dGrade = std::round(a.dBlocking * 10000.0) / 10000.0;
    }
    a.bValid = a.dBlocking >= 0.0;
    return a;
}
