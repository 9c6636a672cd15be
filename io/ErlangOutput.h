#pragma once

#include "model/ErlangSolve.h"

#include <string>
#include <string_view>

// A traffic table's answer written for scripts. The names are the command line's too
// (traffic=8.95 gos=0.01).
//
// JSON: {"format": "orvane-calc-erlang", "version": 1, "solved_for": "channels", "model":
// "erlang-b", "recall": null, "users": null, "traffic": 20, "channels": 28, "gos": 0.02,
// "blocking": 0.0144...}: the solved figure among the three (the traffic to 0.001 E, the gos to
// 0.0001), "blocking" the channels' loss at that traffic unrounded; "recall" and "users" are
// null where the model reads none. CSV: a header and one row of the same names.

inline constexpr const char* kErlangFormatName = "orvane-calc-erlang";
inline constexpr int32_t kErlangFormatVersion = 1;

enum class EErlangFormat { Json, Csv };

namespace ErlangNames {

// "channels", "traffic", "gos", in EErlangUnknown's order.
const char* Unknown(EErlangUnknown eUnknown);
bool UnknownOf(std::string_view name, EErlangUnknown* pUnknown);

} // namespace ErlangNames

void AppendErlangAnswer(std::string& out, EErlangFormat format, const CErlangQuestion& question,
                        const CErlangAnswer& answer);
