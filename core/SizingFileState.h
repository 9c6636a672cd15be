#pragma once

#include "core/SizingTarget.h"
#include "io/SizingFile.h"
#include "model/CapacityModel.h"

// Between the form's state and a sizing file: what a file keeps of the model (the keys as
// the amounts that count, the external memory only where the model counts it), and the
// target that brings a file back through the user's picks.
CSizingFile SizingFileOf(const CCapacityModel& model, const CSizingRequest& request);
CSizingTarget TargetOf(const CSizingFile& file);
