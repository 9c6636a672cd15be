#pragma once

#include "core/SizingTarget.h"
#include "model/CapacityModel.h"
#include "model/Requirement.h"
#include "model/RequirementFit.h"

// The configuration a sizing sells, and the model's state for it: what the summary and the
// report describe, whatever the form happens to hold.

// The user's choice where there is one; else the answer's model (the nearest where none
// carries the requirement) with the licences the answer quotes and the requirement's
// external memory.
CConfiguration SoldConfiguration(const CSizingRequest& request,
                                 const CRequirementEvaluation& evaluation);

// The configuration a target brings to a form (licence rows turned into amounts).
CConfiguration ConfigurationOf(const CSizingTarget& target);
// The picks that bring a configuration and a mix to a form (amounts turned into rows).
CSizingTarget TargetOf(const CConfiguration& configuration, const CMix& mix);

// A fresh model with the configuration and mix picked on it as a user would pick them.
CCapacityModel ModelOf(const CConfiguration& configuration, const CMix& mix);
