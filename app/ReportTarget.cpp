#include "app/ReportTarget.h"

#include "io/FileName.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An input's file: "-" is the standard input, which may be redirected from the output.
bool StatOf(const QString& path, struct stat* pInfo) {
    if (path == QLatin1String("-")) {
        return ::fstat(STDIN_FILENO, pInfo) == 0;
    }
    return ::stat(FileName::ToNative(path).constData(), pInfo) == 0;
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QStringLiteral("a directory");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a FIFO");
    }
    if (S_ISCHR(mode)) {
        return QStringLiteral("a character device");
    }
    if (S_ISBLK(mode)) {
        return QStringLiteral("a block device");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("something other than a file");
}

} // namespace

bool HasPdfSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QString ReportTargetRefusal(const QString& outPath, const QStringList& inputs) {
    struct stat out {};
    // stat follows links: a link to a device is the device. It opens nothing, so a FIFO
    // without a writer does not block here.
    if (::stat(FileName::ToNative(outPath).constData(), &out) != 0) {
        return QString(); // a new file
    }
    if (!S_ISREG(out.st_mode)) {
        return QStringLiteral("it is %1, not a regular file").arg(KindOf(out.st_mode));
    }
    for (const QString& input : inputs) {
        struct stat in {};
        if (StatOf(input, &in) && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
            return input == QLatin1String("-")
                       ? QStringLiteral("it is the standard input")
                       : QStringLiteral("it is the input file %1").arg(FileName::Shown(input));
        }
    }
    return QString();
}
