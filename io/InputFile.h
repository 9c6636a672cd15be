#pragma once

#include "io/ReadProblem.h"

#include <QString>

class QFile;

// Which inputs a reader takes. A regular file only, where the user picks a file to open (a
// FIFO would block the window in open() for good); also pipes and character devices on the
// command line, where "<(command)" hands over a /dev/fd/N pipe and /dev/stdin may be a
// terminal. A folder, a block device or a socket is never an input.
enum class EInputKinds { RegularFiles, AlsoStreams };

// Opens strPath for reading after asking what it is (stat), so nothing is opened that is
// not taken; a regular file is opened without blocking and checked again once open. False
// with *pProblem (CannotOpen with the system's reason, or NotAFile) otherwise.
bool OpenInput(const QString& strPath, EInputKinds kinds, QFile* pFile, CReadProblem* pProblem);
