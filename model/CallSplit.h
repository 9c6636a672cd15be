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

// Shares are taken to a millionth: shares whose sum lies within a millionth of 1 (a third
// written as 0.333333, or 0.7 + 0.3 in binary) sum to exactly 1 and leave nothing to the
// rest; a sum above 1 by more is an error of the input, not of rounding.
inline constexpr double kShareRounding = 1e-6;

// Each share in 0 .. 1 and their sum 1 (within kShareRounding).
bool CallSplitValid(const CCallSplit& split);

// Whether an internal and a trunk share, each 0 .. 1, leave the WAN a share of 0 or more:
// their sum is at most 1 + kShareRounding.
bool SharesFit(double dInternal, double dTrunk);

// The split from an internal share and a trunk share, both of all traffic; the WAN takes the
// rest, 0 where it is within kShareRounding of 0 (the trunk then takes exactly what the
// internal calls leave). Shares that do not fit stay as they are and are invalid.
CCallSplit SplitOfAll(double dInternal, double dTrunk);

// The split a sizing made before internal calls were asked for: dTrunkOfRest is the trunk's
// share of the calls that leave the PBX.
CCallSplit SplitOfExternal(double dInternal, double dTrunkOfRest);
