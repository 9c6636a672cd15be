#pragma once

#include <QString>

// The folder the user last opened or saved a file in during this run, for the next file
// dialog of any kind (sizing files, PDFs); the documents folder before any.
namespace LastFolder {

QString Get();
void SetFromFile(const QString& strFilePath);

} // namespace LastFolder
