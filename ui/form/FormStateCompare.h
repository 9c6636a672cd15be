#pragma once

#include "core/SizingSnapshot.h"

// True when the saved state shows the same lists, choices and captions as model and labels
// (all the rest of the model follows from those).
bool SameChoicesAndTexts(const CFormState& saved, const CCapacityModel& model,
                         const std::map<int, QString>& labels);
