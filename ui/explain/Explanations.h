#pragma once

#include "io/LabelLanguage.h"

#include "model/CapacityModel.h"
#include "model/Choices.h"
#include "model/LoweredChoices.h"

#include <QString>

#include <vector>

// Turns the model's records of its limits into sentences for the form's controls.
namespace Explain {

// What the model's lists and figures are explained, beside the lists of the mix: the form
// shows each on a control of its own.
enum class EExplained : uint8_t {
    Product,
    IpPhonesKey,
    RecordingKey,
    G729Key,
    ExternalMemory,
    VirtualExtMax,
    MaxCalls,
    MaxFaxSessions,
    MaxAaCalls,
    MaxVmSessions,
    IpPhonesBasic,
    FxsPorts,
    TrafficG729,
    TrafficG711,
};
inline constexpr int kExplainedCount = 14;

// One explanation: of a list of the mix (nSubject = Slot of its EChoice, below kMixListCount)
// or of one of the rest (kMixListCount + EExplained).
struct CExplanation {
    int nSubject = 0;
    QString text;
};
inline constexpr int SubjectOf(EExplained explained) {
    return kMixListCount + static_cast<int>(explained);
}

// Every explanation the form shows, for the model's current state, in language.
std::vector<CExplanation> ExplainAll(const CCapacityModel& model, ELanguage language);

// The same for a form that asks after every user action: it keeps what each control's text
// was made from and formats only the texts whose inputs changed.
class CExplanationCache {
public:
    CExplanationCache();
    ~CExplanationCache();
    const std::vector<CExplanation>& Explain(const CCapacityModel& model, ELanguage language);

private:
    struct CInputs;
    std::vector<CInputs> m_inputs;
    std::vector<CExplanation> m_out;
};

// "Lowered by this change: ..."; empty when nothing was lowered.
QString ExplainLowered(const std::vector<CLoweredChoice>& lowered, ELanguage language);

} // namespace Explain
