#pragma once

#include "model/LinkBandwidth.h"

#include <cstdint>

struct CSiteResult;

// What a site is, as its project's table shows it beside the model it is sold: its users and
// phones, the channels it is sized for and its uplink with the stream that counts on it.
struct CSiteFigures {
    // The users behind its busy-hour traffic where that was given, else its phones.
    int32_t nUsers = 0;
    bool bUsersFromTraffic = false;
    int32_t nIpPhones = 0;
    int32_t nAnalogPhones = 0;
    // As sized: derived where the calls follow traffic or records, a hub's trunk with the
    // breakout.
    int32_t nTrunkCalls = 0;
    int32_t nWanCalls = 0;
    bool bLink = false;
    double dUplinkKbps = 0.0;
    CLinkStack stream; // the stream its calls count at (a hub's: its branches' largest)
    bool operator==(const CSiteFigures&) const = default;
};

CSiteFigures SiteFiguresOf(const CSiteResult& result);
