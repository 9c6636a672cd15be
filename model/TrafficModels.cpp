#include "model/TrafficModels.h"

#include "model/ErlangB.h"

#include <algorithm>
#include <cmath>

namespace {

bool ValidGrade(double dGrade) {
    return std::isfinite(dGrade) && dGrade > 0.0 && dGrade < 1.0;
}

// bCapped: at most kMaxErlangs, which bounds a walk over the channels; a loss costs the same
// at any traffic, and the most channels carry more than that.
bool ValidTraffic(const CLossModel& model, double dErlangs, bool bCapped = true) {
    return std::isfinite(dErlangs) && dErlangs >= 0.0 && (!bCapped || dErlangs <= kMaxErlangs) &&
           (model.eModel != ETrafficModel::Engset || dErlangs <= model.nSources);
}

double Loss(const CLossModel& model, int32_t nChannels, double dErlangs) {
    switch (model.eModel) {
    case ETrafficModel::ErlangB:
        return ErlangBLoss(nChannels, dErlangs);
    case ETrafficModel::ExtendedErlangB:
        return ExtendedErlangBLoss(nChannels, dErlangs, model.dRecall);
    case ETrafficModel::Engset:
        return EngsetLoss(nChannels, dErlangs, model.nSources);
    case ETrafficModel::Poisson:
        return PoissonLoss(nChannels, dErlangs);
    }
    return 1.0;
}

// The smallest n in 1 .. nCap with meets(n), meets rising with n and meets(nCap) true,
// galloping from a guess near the answer: each model's loss costs O(n), so a few
// evaluations near the answer beat a walk up from one channel.
template <class Meets> int32_t Smallest(Meets meets, int32_t nGuess, int32_t nCap) {
    int32_t fails = 0; // meets(0) is false: some traffic, no channels
    int32_t holds = nCap;
    nGuess = std::clamp(nGuess, 1, nCap);
    if (meets(nGuess)) {
        holds = nGuess;
        for (int32_t step = 1; holds - step > 0; step *= 2) {
            if (!meets(holds - step)) {
                fails = holds - step;
                break;
            }
            holds -= step;
        }
    } else {
        fails = nGuess;
        for (int32_t step = 1; fails + step < nCap; step *= 2) {
            if (meets(fails + step)) {
                holds = fails + step;
                break;
            }
            fails += step;
        }
    }
    while (holds - fails > 1) {
        const int32_t mid = fails + (holds - fails) / 2;
        (meets(mid) ? holds : fails) = mid;
    }
    return holds;
}

// Engset's traffic per idle source when the loss is the grade. The loss at the fixed point
// is at most the grade exactly when the loss computed with this β is: below the fixed point
// the loss with β(B) exceeds B, above it falls short. So the questions at a grade need one
// pass of the recursion, not a fixed point per candidate.
double EngsetBetaAtGrade(double dPerSource, double dGrade) {
    return dPerSource / (1.0 - dPerSource * (1.0 - dGrade));
}

// The fewest channels whose Engset loss with β is at most dGrade: the recursion run up to
// the first channel that meets it (the sources at the latest, which never block).
int32_t EngsetChannelsForBeta(int32_t nSources, double beta, double dGrade) {
    double b = 1.0;
    for (int32_t k = 1; k < nSources; ++k) {
        const double x = (nSources - k) * beta * b;
        b = x / (k + x);
        if (b <= dGrade) {
            return k;
        }
    }
    return nSources;
}

// Extended Erlang B likewise: the fixed point a = A + R·a·B(n, a) has a loss at most the
// grade exactly when the fresh traffic A is at most a_g·(1 − R·grade), a_g being the traffic
// at which Erlang B's loss is the grade (a·(1 − R·B(n, a)) rises with a). So its channels
// are Erlang B's for A / (1 − R·grade).
double ExtendedErlangBEquivalent(double dErlangs, double dRecall, double dGrade) {
    return dErlangs / (1.0 - dRecall * dGrade);
}

// The traffic at which a loss rising with it reaches the grade, between lo (meets) and hi
// (does not), to dPrecision.
template <class Meets> double Crossing(Meets meets, double lo, double hi, double dPrecision) {
    for (int i = 0; i < 200 && hi - lo > dPrecision; ++i) {
        const double mid = 0.5 * (lo + hi);
        (meets(mid) ? lo : hi) = mid;
    }
    return lo;
}

} // namespace

bool LossModelValid(const CLossModel& model) {
    switch (model.eModel) {
    case ETrafficModel::ErlangB:
    case ETrafficModel::Poisson:
        return true;
    case ETrafficModel::ExtendedErlangB:
        return std::isfinite(model.dRecall) && model.dRecall >= 0.0 && model.dRecall <= 1.0;
    case ETrafficModel::Engset:
        return model.nSources >= 1 && model.nSources <= kMaxSources;
    }
    return false;
}

double LossOf(const CLossModel& model, int32_t nChannels, double dErlangs) {
    if (!LossModelValid(model) || !ValidTraffic(model, dErlangs, false) || nChannels < 0 ||
        nChannels > kMaxChannels) {
        return -1.0;
    }
    return Loss(model, nChannels, dErlangs);
}

int32_t ChannelsOf(const CLossModel& model, double dErlangs, double dGrade) {
    if (!LossModelValid(model) || !ValidTraffic(model, dErlangs) || !ValidGrade(dGrade)) {
        return -1;
    }
    if (dErlangs == 0.0) {
        return 0;
    }
    auto meets = [&](int32_t n) { return Loss(model, n, dErlangs) <= dGrade; };
    switch (model.eModel) {
    case ETrafficModel::ErlangB:
        return ErlangBChannels(dErlangs, dGrade);
    case ETrafficModel::ExtendedErlangB: {
        const double dEquivalent = ExtendedErlangBEquivalent(dErlangs, model.dRecall, dGrade);
        // Beyond the walk's cap, a search over Erlang B's loss at the equivalent traffic: a
        // few passes of its recursion rather than a fixed point per channel count.
        return dEquivalent <= kMaxErlangs
                   ? ErlangBChannels(dEquivalent, dGrade)
                   : Smallest([&](int32_t n) { return ErlangBLoss(n, dEquivalent) <= dGrade; },
                              ErlangBChannels(dErlangs, dGrade), kMaxChannels);
    }
    case ETrafficModel::Engset:
        if (dErlangs >= model.nSources) {
            return model.nSources; // every user always on the phone
        }
        return EngsetChannelsForBeta(model.nSources,
                                     EngsetBetaAtGrade(dErlangs / model.nSources, dGrade), dGrade);
    case ETrafficModel::Poisson:
        return Smallest(meets,
                        static_cast<int32_t>(std::ceil(dErlangs + 2.33 * std::sqrt(dErlangs))),
                        kMaxChannels);
    }
    return -1;
}

double CarriedOf(const CLossModel& model, int32_t nChannels, double dGrade) {
    if (!LossModelValid(model) || !ValidGrade(dGrade) || nChannels <= 0 ||
        nChannels > kMaxChannels) {
        return 0.0;
    }
    const CLossModel erlangB{ETrafficModel::ErlangB, 0, 0.0};
    // N channels carry less than N Erlangs, so beyond N / (1 − grade) Erlang B's loss, and
    // the others' with it, exceeds the grade.
    const double hi = nChannels / (1.0 - dGrade) + 1.0;
    switch (model.eModel) {
    case ETrafficModel::ErlangB:
    case ETrafficModel::Poisson:
        return Crossing([&](double a) { return Loss(model, nChannels, a) <= dGrade; }, 0.0, hi,
                        1e-7);
    case ETrafficModel::ExtendedErlangB:
        return CarriedOf(erlangB, nChannels, dGrade) * (1.0 - model.dRecall * dGrade);
    case ETrafficModel::Engset: {
        if (nChannels >= model.nSources) {
            return model.nSources; // never blocks
        }
        // The traffic per idle source at which the loss is the grade, then the traffic
        // offered per source that gives it: a = β / (1 + β(1 − grade)).
        auto meets = [&](double beta) {
            double b = 1.0;
            for (int32_t k = 1; k <= nChannels; ++k) {
                const double x = (model.nSources - k) * beta * b;
                b = x / (k + x);
            }
            return b <= dGrade;
        };
        double betaHi = 1.0;
        while (meets(betaHi)) {
            betaHi *= 2.0;
        }
        while (!meets(betaHi / 2.0) && betaHi > 1e-300) {
            betaHi /= 2.0;
        }
        // β per source is small where there are many sources: a relative precision.
        const double beta = Crossing(meets, 0.0, betaHi, 1e-13 * betaHi);
        // Where the channels hold the grade at any β the formula passes the sources, which
        // cannot offer more than one Erlang each.
        return std::min(model.nSources * beta / (1.0 + beta * (1.0 - dGrade)),
                        static_cast<double>(model.nSources));
    }
    }
    return 0.0;
}

int32_t UsersCarried(const CLossModel& model, int32_t nChannels, double dErlangsPerUser,
                     double dGrade) {
    if (!std::isfinite(dErlangsPerUser) || dErlangsPerUser <= 0.0 || dErlangsPerUser > 1.0) {
        return 0;
    }
    CLossModel users = model;
    users.nSources = kMaxSources;
    if (nChannels <= 0 || !LossModelValid(users) || !ValidGrade(dGrade)) {
        return 0;
    }
    if (model.eModel != ETrafficModel::Engset) {
        const double dUsers = std::floor(CarriedOf(model, nChannels, dGrade) / dErlangsPerUser);
        return static_cast<int32_t>(std::min(dUsers, static_cast<double>(kMaxSources)));
    }
    // Engset: more users at the same traffic each load the channels more; the first number of
    // users whose loss exceeds the grade, each at the same β.
    const double beta = EngsetBetaAtGrade(dErlangsPerUser, dGrade);
    auto exceeds = [&](int32_t nUsers) {
        return nUsers > nChannels && EngsetChannelsForBeta(nUsers, beta, dGrade) > nChannels;
    };
    if (!exceeds(kMaxSources)) {
        return kMaxSources;
    }
    const double dErlangB = ErlangBCarried(nChannels, dGrade) / dErlangsPerUser;
    const auto nGuess = static_cast<int32_t>(std::min(dErlangB, double{kMaxSources}));
    return Smallest(exceeds, std::max(nGuess, nChannels + 1), kMaxSources) - 1;
}
