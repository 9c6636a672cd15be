/*
 * Converts the traffic enums to the names that files and output use, and converts names back.
 * Forward lookups index a fixed table by the enum's value. Reverse lookups scan that table for an
 * exact, case-sensitive match and write the enum only on a hit. The field functions try the field
 * first as a way of giving traffic, then as a model pick, and use whichever one TrafficValue
 * yields. The joined lists are built once.
 */
#include "io/TrafficNames.h"

#include <iterator>
#include <string>

namespace {

// Indexed by ETrafficModelPick's value, so the order here is the enum's order; Model reads the
// same table one slot further on.
constexpr const char* kPicks[] = {"auto", "erlang-b", "extended-erlang-b", "engset", "poisson"};
constexpr const char* kGiven[] = {"erlangs_per_user",        "busy_hour_calls",
                                  "busy_hour_call_attempts", "minutes_per_day",
                                  "minutes_per_month",       "calls_per_day"};
constexpr const char* kReasons[] = {"picked", "no_traffic", "no_users", "few_users_per_channel",
                                    "many_users_per_channel"};

std::string Joined(const char* const* names, size_t nNames) {
    std::string text;
    for (size_t i = 0; i < nNames; ++i) {
        // A separator goes before each name but the first: {"auto", "poisson"} would give "auto,
        // poisson", and no names give an empty string.
        text += i > 0 ? ", " : "";
        text += names[i];
    }
    return text;
}

} // namespace

namespace TrafficNames {

const char* Model(ETrafficModel eModel) {
    // The + 1 skips "auto": a model whose value is 0 reads kPicks[1], "erlang-b".
    return kPicks[static_cast<int>(eModel) + 1];
}

const char* Pick(ETrafficModelPick ePick) {
    return kPicks[static_cast<int>(ePick)];
}

bool PickOf(std::string_view name, ETrafficModelPick* pPick) {
    // The enum's count bounds the scan; on no match *pPick keeps whatever it held.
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
    // A function-local static is built once, and its c_str() stays valid for the program's life
    // because the string never changes.
    static const std::string kNames = Joined(kPicks, std::size(kPicks));
    return kNames.c_str();
}

const char* GivenNames() {
    static const std::string kNames = Joined(kGiven, std::size(kGiven));
    return kNames.c_str();
}

bool NameOf(const CTrafficField& field, std::string_view name, CTrafficInput* pTraffic) {
    if (ETrafficGiven* pGiven = TrafficValue<ETrafficGiven>(*pTraffic, field)) {
        return GivenOf(name, pGiven);
    }
    if (ETrafficModelPick* pPick = TrafficValue<ETrafficModelPick>(*pTraffic, field)) {
        return PickOf(name, pPick);
    }
    return false;
}

const char* NameFor(const CTrafficField& field, const CTrafficInput& traffic) {
    if (const ETrafficGiven* pGiven = TrafficValue<ETrafficGiven>(traffic, field)) {
        return Given(*pGiven);
    }
    if (const ETrafficModelPick* pPick = TrafficValue<ETrafficModelPick>(traffic, field)) {
        return Pick(*pPick);
    }
    // A field that is neither kind has no name and gets an empty string, not nullptr.
    return "";
}

const char* NamesOf(const CTrafficField& field) {
    return field.value == ETrafficValue::Given   ? GivenNames()
           : field.value == ETrafficValue::Model ? PickNames()
                                                 : "";
}

} // namespace TrafficNames
