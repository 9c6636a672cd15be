/*
 * Defines every bilingual string that the what-fits words are built from. Each is an English text
 * and its Spanish one, both UTF-8, whose %1, %2 … markers WhatFitsWords fills with QString::arg in
 * the order the header notes. Plain texts are CBilingualText pairs picked by language. Counted
 * ones are CCountedText pairs, picked by the count first: 1 gives the singular, and any other
 * count, 0 included, gives the plural. Both languages of a text must hold the same markers, since
 * one arg call fills whichever is chosen.
 */
#include "core/WhatFitsTexts.h"

namespace WhatFitsTexts {

// clang-format off
const Text kNeeded = {"Smallest speed that carries it: %1 kbit/s each way at %2 % for voice; next common speed: %3 kbit/s",
                      "Velocidad mínima que lo lleva: %1 kbit/s en cada sentido con el %2 % para voz; velocidad habitual siguiente: %3 kbit/s"};
// Chosen when the verdict has no common speed (nCommonKbps zero or below), so only the needed
// speed and the voice share are filled in.
const Text kNeededUncommon = {"Smallest speed that carries it: %1 kbit/s each way at %2 % for voice, beyond every common speed",
                              "Velocidad mínima que lo lleva: %1 kbit/s en cada sentido con el %2 % para voz, más que toda velocidad habitual"};
// Said when the needed speed is negative; it takes no argument.
const Text kNeededNoSpeed = {"Smallest speed that carries it: none, while voice may use 0 % of the link",
                             "Velocidad mínima que lo lleva: ninguna, mientras la voz pueda usar el 0 % del enlace"};
// Appended to a verdict that misses, so it opens with '; ' to continue the sentence before it.
const Text kAfterMiss = {"; %1 kbit/s would carry it: %2 kbit/s",
                         "; %1 kbit/s lo llevarían: %2 kbit/s"};
const Text kAfterMissUncommon = {"; %1 kbit/s would carry it",
                                 "; %1 kbit/s lo llevarían"};
const Text kStreams = {"Streams that carry it on today's link: %1",
                       "Flujos que lo llevan en el enlace actual: %1"};
// Used in place of kStreams when the verdict's list of fitting streams is empty.
const Text kStreamsNone = {"Streams that carry it on today's link: none (no codec or packet interval does)",
                           "Flujos que lo llevan en el enlace actual: ninguno (ningún códec ni intervalo de paquete lo logra)"};
// The same in both languages; it joins the stream descriptions that fill kStreams.
const Text kStreamSeparator = {"; ", "; "};
// The fourth argument is the call count, which also picks the form: 1 call, 4 calls, 0 calls.
const CCountedText kStream = {
    {"%1 at %2 ms, %3 kbit/s a call: %4 call", "%1 a %2 ms, %3 kbit/s por llamada: %4 llamada"},
    {"%1 at %2 ms, %3 kbit/s a call: %4 calls", "%1 a %2 ms, %3 kbit/s por llamada: %4 llamadas"}};
// Picked instead of kStream when the stream's stack has a nonzero compressed-RTP byte count.
const CCountedText kStreamCrtp = {
    {"%1 at %2 ms with compressed RTP, %3 kbit/s a call: %4 call",
     "%1 a %2 ms con RTP comprimido, %3 kbit/s por llamada: %4 llamada"},
    {"%1 at %2 ms with compressed RTP, %3 kbit/s a call: %4 calls",
     "%1 a %2 ms con RTP comprimido, %3 kbit/s por llamada: %4 llamadas"}};
const CCountedText kUsersUpTo = {
    {"%1 carries up to %2 user like these", "%1 lleva hasta %2 usuario como estos"},
    {"%1 carries up to %2 users like these", "%1 lleva hasta %2 usuarios como estos"}};
// Picked when the users sold equal the cap a sizing looks at, so the true number may be higher.
const CCountedText kUsersAtLeast = {
    {"%1 carries at least %2 user like these", "%1 lleva al menos %2 usuario como estos"},
    {"%1 carries at least %2 users like these", "%1 lleva al menos %2 usuarios como estos"}};
// Both forms read alike in each language; the counted pair lets callers treat it exactly like
// kUsersFewer.
const CCountedText kUsersMore = {{": %1 more", ": %1 más"}, {": %1 more", ": %1 más"}};
// Filled with the difference made positive, so a figure three below today reads ': 3 fewer than
// today'.
const CCountedText kUsersFewer = {{": %1 fewer than today", ": %1 menos que hoy"},
                                  {": %1 fewer than today", ": %1 menos que hoy"}};
const Text kUsersNoMore = {": no more than today", ": ninguno más que hoy"};
const Text kUsersNone = {"%1 carries none of these users.", "%1 no lleva a ninguno de estos usuarios."};
// Closes the sentence itself, so no full stop is added after it; %1 is the budget's name.
const Text kUsersNextLimit = {"; the next one is beyond its %1.", "; el siguiente ya no cabe: %1."};
const Text kUsersNextLink = {"; the next one is beyond the WAN link.",
                             "; el siguiente ya no cabe en el enlace WAN."};
// These three are whole sentences, returned in place of a users figure.
const Text kUsersTyped = {"No figure of the users it holds: the site's calls were typed, not derived from its users' traffic.",
                          "Sin cifra de los usuarios que lleva: las llamadas de la sede se escribieron, no salen del tráfico de sus usuarios."};
const Text kUsersRecords = {"No figure of the users it holds: the site's calls come from call records.",
                            "Sin cifra de los usuarios que lleva: las llamadas de la sede salen de registros de llamadas."};
const Text kUsersInvalid = {"No figure of the users it holds: the site's traffic figures are out of range.",
                            "Sin cifra de los usuarios que lleva: las cifras de tráfico de la sede están fuera de rango."};
const Text kMostUsersHeading = {"Most users", "Usuarios máx."};
// The cell for a figure that reached the cap, with the greater-or-equal sign in both languages.
const Text kMostUsersAtLeast = {"\u2265 %1", "\u2265 %1"};
const Text kMostUsersNone = {"none", "ninguno"};
// clang-format on

} // namespace WhatFitsTexts
