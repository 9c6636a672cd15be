#pragma once

#include "io/BilingualText.h"

#include <array>

// The words of the command line's text and summary around the verdict's own (which come from
// core/), in both label languages (UTF-8; %1, %2 … are filled in).
namespace FitTextTexts {

using Text = CBilingualText;

extern const Text kRequirement;    // %1 the requirement in words
extern const Text kNothing;        // a requirement of nothing
extern const Text kMemory;         // %1 MB
extern const Text kModels;         // heading of the nine models
extern const CCountedText kTotals; // %1 sites
extern const Text kTotalModel;     // %1 model, %2 sites
extern const Text kTotalNone;      // %1 sites
extern const Text kPercent;        // %1 a number

// A project file's alternatives, after the quote.
extern const Text kAlternatives;        // heading
extern const Text kAlternativeSold;     // %1 name
extern const Text kAlternativeShown;    // %1 name: its sites are the ones above
extern const Text kAlternativeBoth;     // %1 name: sold, and its sites the ones above
extern const Text kAlternativeNotSized; // its hub is beyond what is sized (told on stderr)

} // namespace FitTextTexts
