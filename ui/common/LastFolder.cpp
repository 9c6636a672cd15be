#include "ui/common/LastFolder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

} // namespace

namespace LastFolder {

QString Get() {
    if (!Folder().isEmpty()) {
        return Folder();
    }
    // The documents folder where the desktop has one; a minimal system has none, and a file
    // dialog given a folder that does not exist offers its name as the file to open.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir()
               ? documents
               : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void SetFromFile(const QString& strFilePath) {
    Folder() = QFileInfo(strFilePath).absolutePath();
}

} // namespace LastFolder
