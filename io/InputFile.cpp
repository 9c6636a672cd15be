/*
 * Opens an input path in two checks. First, stat on the path decides through RefusedKind whether
 * its kind is taken. Then the path is opened and, for a regular file, fstat on the descriptor
 * checks the kind again before the descriptor goes to the QFile, which closes it with
 * AutoCloseHandle. Each failure fills *pProblem where one is given and returns false.
 */
#include "io/InputFile.h"

#include "io/FileName.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file that is not a regular one is, in the words of the messages; nullptr when it
// is taken.
const char* RefusedKind(mode_t mode, EInputKinds kinds) {
    // Pipes and character devices pass only with AlsoStreams; folders, block devices and sockets
    // are refused with either kind.
    const bool bStreams = kinds == EInputKinds::AlsoStreams;
    if (S_ISREG(mode)) {
        return nullptr;
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return bStreams ? nullptr : "a pipe";
    }
    if (S_ISCHR(mode)) {
        return bStreams ? nullptr : "a device";
    }
    if (S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

} // namespace

bool OpenInput(const QString& strPath, EInputKinds kinds, QFile* pFile, CReadProblem* pProblem) {
    auto fail = [&](EProblem kind, const QString& detail) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind, strPath, {}, {}, detail, 0, 0, 0, false};
        }
        return false;
    };
    const QByteArray native = FileName::ToNative(strPath);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        return fail(EProblem::CannotOpen, SystemReason(errno));
    }
    if (const char* refused = RefusedKind(st.st_mode, kinds)) {
        return fail(EProblem::NotAFile, QLatin1String(refused));
    }
    // Without blocking where only a regular file is wanted: the path may have become a FIFO
    // since the stat.
    const bool bRegular = S_ISREG(st.st_mode);
    int fd = -1;
    // Retried when a signal interrupts open (EINTR) instead of failing.
    do {
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | (bRegular ? O_NONBLOCK : 0));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return fail(EProblem::CannotOpen, SystemReason(errno));
    }
    if (bRegular) {
        if (::fstat(fd, &st) != 0) {
            const int nErrno = errno;
            ::close(fd);
            return fail(EProblem::CannotOpen, SystemReason(nErrno));
        }
        // Checked as RegularFiles whatever kinds is: a path that turned into a FIFO after the stat
        // was opened without blocking and is refused here.
        if (const char* refused = RefusedKind(st.st_mode, EInputKinds::RegularFiles)) {
            ::close(fd);
            return fail(EProblem::NotAFile, QLatin1String(refused));
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    // The reason is taken from the QFile before the descriptor is closed here.
    if (!pFile->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = pFile->errorString();
        ::close(fd);
        return fail(EProblem::CannotOpen, reason);
    }
    return true;
}
