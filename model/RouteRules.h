#pragma once

#include "model/CallRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Which route a call of the records takes, by a short ordered list of rules: the first rule
// that matches a call gives its route; a call no rule matches keeps the route its row gives.
// A rule matches one of:
//   the route value of the row (a trunk or channel name), exactly or, with bPrefix, by its
//     start;
//   the other party's number in a range (the logger's other party where it has one; else for
//     an incoming call the caller, else the callee);
//   both parties' numbers in a range (two extensions: an internal call; the logger's
//     extension and other party where it has them);
//   the call's direction.
enum class ERuleField : uint8_t { Route, Number, Numbers, Direction };
enum class ECallDirection : uint8_t { Unknown, In, Out, Internal };

struct CRouteRule {
    ERuleField eField = ERuleField::Route;
    std::string strValue; // Route: the name (or its start); compared ignoring case
    bool bPrefix = false;
    // Number, Numbers: the range, both ends included.
    uint64_t nLow = 0;
    uint64_t nHigh = 0;
    ECallDirection eDirection = ECallDirection::Unknown;
    ECallRoute eRoute = ECallRoute::Trunk;
    bool operator==(const CRouteRule&) const = default;
};

// What a rule reads of one row.
struct CRuleInput {
    std::string_view route;      // the route column's value
    std::string_view otherRoute; // a second channel column's value (empty without)
    std::string_view caller;
    std::string_view callee;
    ECallDirection eDirection = ECallDirection::Unknown;
    // A logger's columns: its extension and the other party (empty without).
    std::string_view extension;
    std::string_view otherParty;
};

bool RuleMatches(const CRouteRule& rule, const CRuleInput& call);
// The index of the first rule that matches, or -1.
int32_t FirstRule(const std::vector<CRouteRule>& rules, const CRuleInput& call);
// A phone number as a range compares it: its digits, a leading "+" read past; false for
// anything else or more than 19 digits.
bool NumberOf(std::string_view text, uint64_t* pNumber);
