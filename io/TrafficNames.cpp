#include "io/TrafficNames.h"

namespace {

constexpr const char* kPicks[] = {"auto", "erlang-b", "extended-erlang-b", "engset", "poisson"};
constexpr const char* kGiven[] = {"erlangs_per_user",        "busy_hour_calls",
                                  "busy_hour_call_attempts", "minutes_per_day",
                                  "minutes_per_month",       "calls_per_day"};
constexpr const char* kReasons[] = {"picked", "no_traffic", "no_users", "few_users_per_channel",
                                    "many_users_per_channel"};

} // namespace

namespace TrafficNames {

const char* Model(ETrafficModel eModel) {
    return kPicks[static_cast<int>(eModel) + 1];
}

const char* Pick(ETrafficModelPick ePick) {
    return kPicks[static_cast<int>(ePick)];
}

bool PickOf(std::string_view name, ETrafficModelPick* pPick) {
    for (int i = 0; i < kTrafficModelPickCount; ++i) {
        if (name == kPicks[i]) {
            *pPick = static_cast<ETrafficModelPick>(i);
            return true;
        }
    }
    return false;
}

const char* Reason(EModelReason eReason) {
    return kReasons[static_cast<int>(eReason)];
}

const char* Given(ETrafficGiven eGiven) {
    return kGiven[static_cast<int>(eGiven)];
}

bool GivenOf(std::string_view name, ETrafficGiven* pGiven) {
    for (int i = 0; i < kTrafficGivenCount; ++i) {
        if (name == kGiven[i]) {
            *pGiven = static_cast<ETrafficGiven>(i);
            return true;
        }
    }
    return false;
}

const char* PickNames() {
    return "auto, erlang-b, extended-erlang-b, engset, poisson";
}

} // namespace TrafficNames
