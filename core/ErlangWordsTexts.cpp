/*
 * Holds the English and Spanish template pairs that ErlangWords fills with QString::arg; each Text
 * is an English then a Spanish string. Each CCountedText is a singular pair followed by a plural
 * pair. The pair is chosen by the counted figure, so the verbs agree with it. Both languages must
 * keep the same placeholder numbers, because arg fills %1, %2 and so on by number whatever their
 * order in the sentence.
 */
#include "core/ErlangWordsTexts.h"

namespace ErlangWordsTexts {

// clang-format off
const CCountedText kChannelsNeeded = {
    {"%1 at a grade of %2 need %3, which blocks %4 of calls (%5).",
     "%1 con un grado de servicio del %2 necesitan %3, que bloquea el %4 de las llamadas (%5)."},
    {"%1 at a grade of %2 need %3, which block %4 of calls (%5).",
     "%1 con un grado de servicio del %2 necesitan %3, que bloquean el %4 de las llamadas (%5)."}};
// Only the model is filled in; the traffic is always 0 here.
const Text kNoTrafficNoChannel = {"0 E needs no channel (%1).", "0 E no necesitan ningún canal (%1)."};
const CCountedText kTrafficCarried = {
    {"%1 at a grade of %2 carries up to %3 (%4).",
     "%1 con un grado de servicio del %2 cursa hasta %3 (%4)."},
    {"%1 at a grade of %2 carry up to %3 (%4).",
     "%1 con un grado de servicio del %2 cursan hasta %3 (%4)."}};
const CCountedText kGradeFound = {
    {"%1 offered %2 blocks %3 of calls (%4).",
     "%1 al que se ofrecen %2 bloquea el %3 de las llamadas (%4)."},
    {"%1 offered %2 block %3 of calls (%4).",
     "%1 a los que se ofrecen %2 bloquean el %3 de las llamadas (%4)."}};
const CCountedText kGradeBelow = {
    {"%1 offered %2 blocks less than %3 of calls (%4).",
     "%1 al que se ofrecen %2 bloquea menos del %3 de las llamadas (%4)."},
    {"%1 offered %2 block less than %3 of calls (%4).",
     "%1 a los que se ofrecen %2 bloquean menos del %3 de las llamadas (%4)."}};
// Used for the count that fills the %1 of the answer templates.
const CCountedText kChannels = {{"%1 channel", "%1 canal"}, {"%1 channels", "%1 canales"}};
const CCountedText kUsers = {{"%1 user", "%1 usuario"}, {"%1 users", "%1 usuarios"}};
const Text kWithUsers = {"%1 with %2", "%1 con %2"};
const Text kErlangs = {"%1 E", "%1 E"};
const Text kPercent = {"%1 %", "%1 %"};
// Spanish marks decimals with a comma.
const Text kDecimalPoint = {".", ","};

const Text kOutOfRange = {"%1 is out of range: %2", "%1 está fuera de rango: %2"};
const Text kNotANumber = {"%1 is not a number: %2", "%1 no es un número: %2"};
const Text kNotWhole = {"%1 is not a whole number: %2", "%1 no es un número entero: %2"};
// Begins with a space, because it is appended straight after the range text.
const Text kAtMostUsers = {" (one per user at most)", " (uno por usuario como máximo)"};
const Text kRangeErlangs = {"from %1 to %2 E", "de %1 a %2 E"};
const Text kRangeShare = {"from %1 to %2 (%3 to %4)", "de %1 a %2 (%3 a %4)"};
const Text kRangeCount = {"from %1 to %2", "de %1 a %2"};
// clang-format on

} // namespace ErlangWordsTexts
