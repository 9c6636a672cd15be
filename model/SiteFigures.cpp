/*
 * Copies a sized site's result into the figures its project table shows: counts from the evaluated
 * requirement, and the shown link's uplink and stream only where the request has a link.
 */
#include "model/SiteFigures.h"

#include "model/SiteResult.h"

CSiteFigures SiteFiguresOf(const CSiteResult& result) {
    CSiteFigures f;
    const CMix& mix = result.e.requirement;
    f.nIpPhones = mix.nIpPhones;
    f.nAnalogPhones = mix.nAnalogPhones;
    f.nTrunkCalls = mix.nTrunkCalls;
    f.nWanCalls = mix.nWanCalls;
    const CTrafficInput& traffic = result.request.traffic;
    f.bUsersFromTraffic = result.request.bTrafficEntered && traffic.nUsers > 0;
    // Without entered traffic naming users, 3 IP and 2 analog phones give 5 users.
    f.nUsers = f.bUsersFromTraffic ? traffic.nUsers : mix.nIpPhones + mix.nAnalogPhones;
    if (result.request.link) {
        f.bLink = true;
        f.dUplinkKbps = result.shownLink.dUplinkKbps;
        f.stream = result.shownLink.stack;
    }
    return f;
}
