#pragma once

#include "io/BilingualText.h"

// The texts of saving and opening sizing files, in the form's two languages (UTF-8; "&"
// marks an access key, %1, %2 … are filled in).
namespace FileTexts {

using Text = CBilingualText;

extern const Text kNewMenu;
extern const Text kOpenMenu;
extern const Text kSaveMenu;
extern const Text kSaveAsMenu;

extern const Text kOpenTitle;
extern const Text kSaveTitle;
extern const Text kFilterSizings; // %1: the pattern
extern const Text kFilterAll;
extern const Text kDefaultName; // a new file's name without the suffix

extern const Text kNotOpened; // %1: the problem
extern const Text kNotSaved;
extern const Text kSaved;       // %1: the path    // %1: the file, %2: the reason
extern const Text kPartlyTaken; // %1: the file, %2: one line per number
extern const Text kTakenLine;   // %1: the list, %2: wanted, %3: taken
extern const Text kExternalMemory;

extern const Text kAskSave;           // %1: the file
extern const Text kAskSaveBeforeOpen; // %1: the file
extern const Text kAskSaveNew;        // %1: kOfSite or empty
extern const Text kAskSaveNewBeforeOpen;
extern const Text kAskSaveBeforeNew;
extern const Text kAskSaveNewBeforeNew; // %1: kOfSite or empty
extern const Text kOfSite;              // %1: the site
extern const Text kAskRecover;          // %1: kOfFile, kOfSite or empty, %2: when
extern const Text kOfFile;              // %1: the file
extern const Text kRestoreButton;
extern const Text kLaterButton;
extern const Text kRecoveryNotOpened; // %1: the problem, %2: the copy
extern const Text kSaveButton;
extern const Text kDiscardButton;
extern const Text kCancelButton;

} // namespace FileTexts
