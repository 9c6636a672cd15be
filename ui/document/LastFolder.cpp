/*
 * Remembers for this run the folder of the last file given, and offers the documents folder until
 * one is set.
 */
#include "ui/document/LastFolder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Created empty on first use and shared by Get and SetFromFile.
QString& Folder() {
    static QString folder;
    return folder;
}

} // namespace

namespace LastFolder {

QString Get() {
    return Folder().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : Folder();
}

void SetFromFile(const QString& strFilePath) {
    Folder() = QFileInfo(strFilePath).absolutePath();
}

} // namespace LastFolder
