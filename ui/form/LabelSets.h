#pragma once

#include "io/LabelLanguage.h"
#include "model/Catalogue.h"

#include <array>
#include <string>

// The captions of the main form in its two languages. Texts are UTF-8.
namespace Labels {

struct Caption {
    int id;
    const char* english;
    const char* spanish;
    const char* Text(ELanguage language) const { return language == kSpanish ? spanish : english; }
};

// The 38 captions that do not depend on the PBX model.
extern const std::array<Caption, 38> kFixed;

// The three captions that name the model's trunk interface: the trunk kind (1002), the WAN
// calls (1034) and the trunk calls (1033). UTF-8.
struct TrunkCaptions {
    std::string trunkKind;
    std::string wanCalls;
    std::string trunkCalls;
};
// A catalogue row's, from its trunk kind and whether it takes analog phones, so that every
// row has its own; language kEnglish or kSpanish.
TrunkCaptions TrunkCaptionsFor(const ProductRow& product, ELanguage language);

inline constexpr int kTrunkKindId = 1002;
inline constexpr int kWanCallsId = 1034;
inline constexpr int kTrunkCallsId = 1033;

inline constexpr Caption kClearButton = {1032, "Clear", "Claro"};
inline constexpr Caption kCloseButton = {2, "Close", "Cerrar"};

} // namespace Labels
