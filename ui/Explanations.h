#pragma once

#include "model/CapacityModel.h"
#include "model/LoweredChoices.h"

#include <QString>

#include <vector>

// Turns the model's records of its limits into sentences for the form's controls.
namespace Explain {

struct CExplanation {
    int id; // control
    QString text;
};

// Every explanation the form shows, for the model's current state, in language.
std::vector<CExplanation> ExplainAll(const CCapacityModel& model, int language);

// "Lowered by this change: ..."; empty when nothing was lowered.
QString ExplainLowered(const std::vector<CLoweredChoice>& lowered, int language);

} // namespace Explain
