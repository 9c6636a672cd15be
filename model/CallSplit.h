#pragma once

// Where a site's calls go: internal calls stay on the PBX and need no channel; trunk calls
// go to the public network; WAN calls to other sites. The shares sum to 1.
struct CCallSplit {
    double dInternal = 0.0;
    double dTrunk = 1.0;
    double dWan = 0.0;
    bool operator==(const CCallSplit&) const = default;
};

// The share of internal calls a new sizing starts from.
inline constexpr double kDefaultInternalShare = 1.0 / 3.0;

// Each share in 0 .. 1 and their sum 1 (to a billionth).
bool CallSplitValid(const CCallSplit& split);

// The split from an internal share and a trunk share, both of all traffic; the WAN takes the
// rest (a rounding below zero becomes 0; a real excess stays and is invalid).
CCallSplit SplitOfAll(double dInternal, double dTrunk);

// The split a sizing made before internal calls were asked for: dTrunkOfRest is the trunk's
// share of the calls that leave the PBX.
CCallSplit SplitOfExternal(double dInternal, double dTrunkOfRest);
