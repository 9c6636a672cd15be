#pragma once

#include "io/BilingualText.h"

#include <array>

// The traffic tab's Erlang calculator in both label languages (UTF-8); no access keys, so
// that none takes a key the tab's own fields answer to.
namespace ErlangSolverTexts {

using Text = CBilingualText;

extern const Text kTitle;
extern const Text kSolveFor;
extern const std::array<Text, 3> kUnknowns; // in EErlangUnknown's order
extern const Text kTraffic;
extern const Text kChannels;
extern const Text kGrade;
extern const Text kModel;
extern const std::array<Text, 4> kModels; // in ETrafficModel's order
extern const Text kRecall;
extern const Text kUsers;
extern const Text kSolvedHint; // on the field that shows the unknown

} // namespace ErlangSolverTexts
