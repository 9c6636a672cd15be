#pragma once

#include <cstdint>
#include <functional>

// How far long work is, for whoever shows it (a window's progress dialog, a line on a
// terminal): called with the steps done and the steps in all (-1 where not known yet). It
// returns false to stop the work, which then writes nothing: a file being replaced stays as
// it was. Empty: nobody asks.
using CProgress = std::function<bool(int64_t nDone, int64_t nTotal)>;

// Tells progress where there is one; false where the work is to stop.
inline bool TellProgress(const CProgress& progress, int64_t nDone, int64_t nTotal) {
    return !progress || progress(nDone, nTotal);
}
