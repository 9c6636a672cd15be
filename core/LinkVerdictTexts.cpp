/*
 * English and Spanish pairs that LinkVerdict fills. The carries and down texts begin with their
 * separator, since they are appended to the kLink line. The after-answer texts begin with a space
 * and end with a full stop, since they follow the answer's sentence.
 */
#include "core/LinkVerdictTexts.h"

namespace LinkVerdictTexts {

// clang-format off
const Text kLink = {"WAN link: %1", "Enlace WAN: %1"};
const Text kLinkCarries = {"; carries %1 calls at %2 % of %3 kbit/s up",
                           "; lleva %1 llamadas al %2 % de %3 kbit/s de subida"};
const Text kLinkCarriesOne = {"; carries 1 call at %1 % of %2 kbit/s up",
                              "; lleva 1 llamada al %1 % de %2 kbit/s de subida"};
const Text kLinkDown = {", %1 down", ", %1 de bajada"};
const Text kLinkWithMargin = {"WAN link at +%1 %: %2", "Enlace WAN con +%1 %: %2"};
const Text kLinkPerCall = {"Per call: %1", "Por llamada: %1"};
const Text kAfterAnswer = {" WAN link: %1.", " Enlace WAN: %1."};
const Text kAfterAnswerGrown = {" WAN link: %1; at +%2 %: %3.", " Enlace WAN: %1; con +%2 %: %3."};
// clang-format on

} // namespace LinkVerdictTexts
