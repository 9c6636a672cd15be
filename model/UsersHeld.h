#pragma once

#include "model/Catalogue.h"
#include "model/HubPool.h"
#include "model/Requirement.h"

#include <array>
#include <cstdint>

// How many users like a site's own each model holds: the same traffic per user, shares, loss
// model and grade, each user with one IP phone and the rest of the requirement as it is. A
// count is held where the requirement at that count (grown by the site's margin as the answer
// is, a hub's with
// its branches' breakout) is within every limit of the model and the site's link carries it.
// Found by a search over the count, not a walk: the figure is held and one more is not.

enum class EUsersHeldWhy : uint8_t {
    Held,           // the figures below apply
    TypedCalls,     // neither side's calls follow the users
    RecordsCalls,   // the calls follow call records, not users
    TrafficInvalid, // the traffic's figures are out of range
};

struct CUsersHeld {
    EUsersHeldWhy why = EUsersHeldWhy::TypedCalls;
    int32_t nUsers = 0; // the site's today
    // The most a search looks at: users up to kUsersMax, IP phones up to kRequirementMax. A
    // figure equal to it means "at least".
    int32_t nCap = 0;
    // Each model with its largest licences; -1 where it holds not even none of these users.
    std::array<int32_t, kProductCount> nMost{};
    // The configuration sold as it is (its own licences); -1 as above, or no model.
    int32_t nSoldMost = -1;
    // What the next user beyond nSoldMost would exceed first: a limit of the model, or the
    // link (bSoldNextLink); neither where nSoldMost is nCap or -1.
    bool bSoldNextLimit = false;
    ELimit soldNextLimit = ELimit::ExtensionPool;
    bool bSoldNextLink = false;
    // The most the link carries whatever the model; -1 without a link judged.
    int32_t nLinkMost = -1;
    // How many more than today the configuration sold holds (negative: fewer).
    int32_t MoreUsers() const { return nSoldMost - nUsers; }
    bool operator==(const CUsersHeld&) const = default;
};

// Why a request has (or has no) figure.
EUsersHeldWhy UsersHeldWhy(const CSizingRequest& request);

// The request with nUsers users like its own: its IP phones moved by as many (not below 0)
// and the calls that follow the traffic sized again. False where those calls are beyond the
// loss model or kRequirementMax.
bool WithUsers(const CSizingRequest& request, int32_t nUsers, CSizingRequest* pOut);

// The users each model holds; pHubPool with the pooled branches where the site is its
// project's hub (its own users then move its pooled trunk). sold: the configuration sold
// (nProduct outside the catalogue: none). bAtMargin: counts are measured grown by the
// request's margin, as the answer is where some model carries the grown requirement;
// otherwise today's, as the answer then is.
CUsersHeld UsersHeldOf(const CSizingRequest& request, const CHubPool* pHubPool,
                       const CConfiguration& sold, bool bAtMargin);
