/*
 * Decides whether a route rule matches one call row, and FirstRule scans a rule list in order,
 * returning the index of the first match or -1. Route names are compared after trimming and
 * ignoring ASCII case, either exactly or by prefix. Number rules parse the chosen party columns as
 * plain decimal digits, with an optional leading "+", and test them against an inclusive range.
 */
#include "model/RouteRules.h"

#include "model/Trimmed.h"

namespace {

// Only ASCII letters are folded; every other byte compares as it is.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool NameMatches(const CRouteRule& rule, std::string_view value) {
    value = Trimmed(value);
    const std::string_view name = rule.strValue;
    // A prefix rule needs the value to be at least as long as the name, and an exact rule needs
    // equal length. Rule "SIP" with bPrefix matches "sip-2", but without it does not. An empty
    // value never matches, while an empty name with bPrefix matches any non-empty value.
    if (value.empty() || value.size() < name.size() ||
        (!rule.bPrefix && value.size() != name.size())) {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        if (Lower(value[i]) != Lower(name[i])) {
            return false;
        }
    }
    return true;
}

bool InRange(const CRouteRule& rule, std::string_view text) {
    uint64_t n = 0;
    // Text that does not parse as a number never falls in a range.
    return NumberOf(text, &n) && n >= rule.nLow && n <= rule.nHigh;
}

} // namespace

bool NumberOf(std::string_view text, uint64_t* pNumber) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Limiting input to 19 digits keeps n below 10^19, which is under the uint64_t maximum of
    // about 1.8 × 10^19, so the accumulation cannot overflow.
    if (text.empty() || text.size() > 19) {
        return false;
    }
    uint64_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    *pNumber = n;
    return true;
}

bool RuleMatches(const CRouteRule& rule, const CRuleInput& call) {
    switch (rule.eField) {
    case ERuleField::Route:
        return NameMatches(rule, call.route) || NameMatches(rule, call.otherRoute);
    case ERuleField::Number:
        // The logger's other-party column, when present, takes precedence over caller and callee.
        if (!call.otherParty.empty()) {
            return InRange(rule, call.otherParty);
        }
        // Outgoing, internal and unknown directions all test the callee.
        return InRange(rule, call.eDirection == ECallDirection::In ? call.caller : call.callee);
    case ERuleField::Numbers:
        // The logger's columns are used only when both are present; otherwise caller and callee
        // must both be in range.
        if (!call.extension.empty() && !call.otherParty.empty()) {
            return InRange(rule, call.extension) && InRange(rule, call.otherParty);
        }
        return InRange(rule, call.caller) && InRange(rule, call.callee);
    case ERuleField::Direction:
        // A call of unknown direction matches no direction rule, not even one whose own direction
        // is Unknown.
        return call.eDirection != ECallDirection::Unknown && call.eDirection == rule.eDirection;
    }
    // Reached only for a field value outside the four listed cases.
    return false;
}

int32_t FirstRule(const std::vector<CRouteRule>& rules, const CRuleInput& call) {
    for (size_t i = 0; i < rules.size(); ++i) {
        if (RuleMatches(rules[i], call)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}
