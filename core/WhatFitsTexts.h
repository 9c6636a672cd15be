#pragma once

#include "io/BilingualText.h"

// The words of what would make a site fit, in both label languages (UTF-8; %1, %2 … are filled
// in): one table for every place that says them.
namespace WhatFitsTexts {

using Text = CBilingualText;

extern const Text kNeeded;            // %1 kbit/s, %2 voice share %, %3 common speed kbit/s
extern const Text kNeededUncommon;    // %1 kbit/s, %2 voice share %: beyond every common speed
extern const Text kNeededNoSpeed;     // no speed: voice may use none of the link
extern const Text kAfterMiss;         // %1 needed kbit/s, %2 common speed kbit/s
extern const Text kAfterMissUncommon; // %1 needed kbit/s
extern const Text kStreams;           // %1 the streams, "; " between them
extern const Text kStreamsNone;
extern const Text kStreamSeparator;
extern const CCountedText kStream;       // %1 codec, %2 ms, %3 kbit/s a call, %4 calls
extern const CCountedText kStreamCrtp;   // the same with compressed RTP
extern const CCountedText kUsersUpTo;    // %1 model, %2 users
extern const CCountedText kUsersAtLeast; // %1 model, %2 users (the most a sizing looks at)
extern const CCountedText kUsersMore;    // %1 users more than today
extern const CCountedText kUsersFewer;   // %1 users fewer than today
extern const Text kUsersNoMore;
extern const Text kUsersNone;      // %1 model
extern const Text kUsersNextLimit; // %1 the budget the next user exceeds
extern const Text kUsersNextLink;
extern const Text kUsersTyped;
extern const Text kUsersRecords;
extern const Text kUsersInvalid;
extern const Text kMostUsersHeading;
extern const Text kMostUsersAtLeast; // %1 users
extern const Text kMostUsersNone;

} // namespace WhatFitsTexts
