#include "io/SizingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Why a save cannot even start, in the system's words: QSaveFile says only that an existing
// file "is not writable", whether the file system is read-only or the permission is missing.
QString CannotSaveReason(const QString& strPath, const QSaveFile& f) {
    const QByteArray native = QFile::encodeName(strPath);
    const QFileInfo info(strPath);
    if (info.isDir()) {
        return SystemReason(EISDIR);
    }
    if (info.exists() && ::access(native.constData(), W_OK) != 0) {
        return SystemReason(errno);
    }
    return f.errorString();
}

} // namespace

bool WriteBytesAtomically(const QString& strPath, const QByteArray& bytes, QString* pError,
                          ELanguage language) {
    auto fail = [&](const QString& reason) {
        if (pError != nullptr) {
            *pError = TranslatedDetail(reason, language);
        }
        return false;
    };
    // Unbuffered, every write checked: a full disk shows at the write that fails, not as a
    // cut-off file that QSaveFile would commit.
    QSaveFile f(strPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail(CannotSaveReason(strPath, f));
    }
    const int fd = f.handle();
    for (qsizetype nDone = 0; nDone < bytes.size();) {
        const ssize_t n =
            ::write(fd, bytes.constData() + nDone, static_cast<size_t>(bytes.size() - nDone));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int nErrno = n < 0 ? errno : ENOSPC;
            f.cancelWriting();
            return fail(SystemReason(nErrno));
        }
        nDone += n;
    }
    // Some file systems report a full disk or a write error only here (QSaveFile's own sync
    // ignores its result).
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int nErrno = errno;
        f.cancelWriting();
        return fail(SystemReason(nErrno));
    }
    if (!f.commit()) {
        return fail(f.errorString());
    }
    return true;
}
