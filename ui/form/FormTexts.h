#pragma once

#include "io/BilingualText.h"

// Texts the form adds beside its specified captions: its window menu, the undo hints of the
// lowered note and the brief copy statuses (UTF-8; "&" marks an access key).
namespace FormTexts {

using Text = CBilingualText;

extern const Text kMoveMenu;
extern const Text kCloseMenu;
extern const Text kUndoMenu;
extern const Text kRedoMenu;

// Follows the lowered note: which key brings the lowered choices back.
extern const Text kUndoBringsBack; // %1 the key
extern const Text kRedoBringsBack; // %1 the key

// The window menu's entry that copies the summary.
extern const Text kCopyMenu;
extern const Text kSummaryCopied;
extern const Text kFieldCopied;

} // namespace FormTexts
