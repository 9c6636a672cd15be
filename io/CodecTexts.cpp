/*
 * A fixed table of one row per codec, its file name and its caption in both label languages, found
 * by using the codec's enum value as the row index. The static_assert stops the build unless each
 * row's codec matches kCodecs at the same position and every row has a name.
 */
#include "io/CodecTexts.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<CCodecTexts, kCodecs.size()> kTexts = {{
    {ECodec::G711, "g711", {"G.711", "G.711"}},
    {ECodec::G729, "g729", {"G.729", "G.729"}},
    {ECodec::G722, "g722", {"G.722", "G.722"}},
    {ECodec::G726, "g726", {"G.726", "G.726"}},
    {ECodec::Ilbc, "ilbc", {"iLBC", "iLBC"}},
    {ECodec::Opus, "opus", {"Opus", "Opus"}},
    {ECodec::T38, "t38", {"T.38 fax", "fax T.38"}},
}};
// clang-format on

constexpr bool InCodecOrder() {
    for (size_t i = 0; i < kTexts.size(); ++i) {
        if (kTexts[i].codec != kCodecs[i].codec || kTexts[i].name == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(InCodecOrder(), "a row for each codec, in the model's order");

} // namespace

const CCodecTexts& CodecTexts(ECodec codec) {
    return kTexts[static_cast<size_t>(codec)];
}
