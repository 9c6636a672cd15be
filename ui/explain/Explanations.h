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

// The same for a form that asks after every user action: it keeps what each control's text
// was made from and formats only the texts whose inputs changed.
class CExplanationCache {
public:
    CExplanationCache();
    ~CExplanationCache();
    const std::vector<CExplanation>& Explain(const CCapacityModel& model, int language);

private:
    struct CInputs;
    std::vector<CInputs> m_inputs;
    std::vector<CExplanation> m_out;
};

// "Lowered by this change: ..."; empty when nothing was lowered.
QString ExplainLowered(const std::vector<CLoweredChoice>& lowered, int language);

} // namespace Explain
