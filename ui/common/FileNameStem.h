#pragma once

#include <QString>

// A customer's or site's name as the start of a file name a Save dialog suggests: each
// character a file system refuses or a desktop trips on (/ \ : * ? " < > | and controls)
// becomes '-', dots and spaces at either end go (a name ending in "S.A.C." gives
// "... S.A.C.xlsx"'s stem "... S.A.C", not a doubled dot; a leading dot would hide the file),
// and it is cut to 150 bytes in UTF-8 at a character's start, room left for what follows.
// Empty when nothing of the name remains.
QString FileNameStem(const QString& strName);
