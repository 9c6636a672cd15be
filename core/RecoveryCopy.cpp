/*
 * Keeps one recovery copy of the sizing per process in a state directory, named by the process id,
 * beside a file that holds the path of the file the copy belongs to. Write stores both files, and
 * Remove deletes this process's pair. FindLeftBehind scans the directory for copies whose process
 * no longer runs as this program and lists them newest first. Discard deletes such a pair. The id
 * in the name is what ties the two files together, and it decides whether a copy is still in use.
 */
#include "core/RecoveryCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

const QString& Prefix() {
    static const QString prefix = QStringLiteral("unsaved-");
    return prefix;
}

QString CopyPath(qint64 nPid) {
    return QDir(RecoveryCopy::Directory())
        .filePath(Prefix() + QString::number(nPid) + QLatin1String(kSizingFileSuffix));
}

QString SourcePathFile(qint64 nPid) {
    return QDir(RecoveryCopy::Directory())
        .filePath(Prefix() + QString::number(nPid) + QStringLiteral(".source"));
}

// Reads at most 4096 bytes; the result is empty when the file cannot be opened.
QByteArray ProcFile(qint64 nPid, const char* name) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(nPid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
}

// Whether the run that wrote a copy still runs: a process of that number that is this
// program and not a zombie (a killed run waits as one until its parent collects it; a
// number used again by another program does not hide the copy).
bool IsRunning(qint64 nPid) {
    // Signal 0 only probes whether the process exists. EPERM means it exists but cannot be
    // signalled, so it still counts as present.
    if (nPid <= 0 || (::kill(static_cast<pid_t>(nPid), 0) != 0 && errno != EPERM)) {
        return false;
    }
    const QByteArray stat = ProcFile(nPid, "stat");
    // The state letter comes two characters after the last ')', which closes the command name;
    // searching from the end copes with a name that itself holds ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close >= 0 && close + 2 < stat.size() && stat[close + 2] == 'Z') {
        return false;
    }
    const QByteArray comm = ProcFile(nPid, "comm");
    // An unreadable name counts as running, so a copy is not offered while that cannot be told.
    return comm.isEmpty() || comm == ProcFile(QCoreApplication::applicationPid(), "comm");
}

} // namespace

namespace RecoveryCopy {

QString Directory() {
    // XDG_STATE_HOME is used only when it is set to an absolute path, as the XDG base directory
    // rules require.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/orvane-calc");
}

bool Write(const CProjectFile& project, const QString& strSourcePath, QString* pError) {
    if (!QDir().mkpath(Directory())) {
        *pError = QStringLiteral("cannot make %1").arg(Directory());
        return false;
    }
    const qint64 nPid = QCoreApplication::applicationPid();
    // The source-path file is written before the copy, and QSaveFile commits it atomically, so a
    // reader never sees half a path.
    QSaveFile source(SourcePathFile(nPid));
    const QByteArray path = strSourcePath.toUtf8();
    if (!source.open(QIODevice::WriteOnly) || source.write(path) != path.size() ||
        !source.commit()) {
        *pError = source.errorString();
        return false;
    }
    return WriteProjectFile(CopyPath(nPid), project, pError);
}

void Remove() {
    const qint64 nPid = QCoreApplication::applicationPid();
    // Nothing is made where nothing was written.
    if (QFileInfo::exists(CopyPath(nPid))) {
        QFile::remove(CopyPath(nPid));
    }
    if (QFileInfo::exists(SourcePathFile(nPid))) {
        QFile::remove(SourcePathFile(nPid));
    }
}

std::vector<CFound> FindLeftBehind() {
    std::vector<CFound> found;
    const QDir dir(Directory());
    if (!dir.exists()) {
        return found;
    }
    const qint64 nOwn = QCoreApplication::applicationPid();
    const QStringList names =
        dir.entryList({Prefix() + u'*' + QLatin1String(kSizingFileSuffix)}, QDir::Files);
    for (const QString& name : names) {
        QString digits = name.mid(Prefix().size());
        digits.chop(static_cast<int>(qstrlen(kSizingFileSuffix)));
        bool bOk = false;
        const qint64 nPid = digits.toLongLong(&bOk);
        // Skips names whose middle is not a number, this run's own copy, copies whose process is
        // still running, and anything that is not a plain file.
        if (!bOk || nPid == nOwn || IsRunning(nPid) || !QFileInfo(dir.filePath(name)).isFile()) {
            continue;
        }
        CFound item;
        item.strPath = dir.filePath(name);
        item.nPid = nPid;
        item.when = QFileInfo(item.strPath).lastModified();
        QFile source(SourcePathFile(nPid));
        if (QFileInfo(source.fileName()).isFile() && source.open(QIODevice::ReadOnly)) {
            // Reads at most 64 KiB of the path; a missing source file leaves the path empty, which
            // marks a sizing never saved.
            item.strSourcePath = QString::fromUtf8(source.read(64 * 1024));
        }
        found.push_back(item);
    }
    // Sorted by modification time, newest first.
    std::sort(found.begin(), found.end(),
              [](const CFound& a, const CFound& b) { return a.when > b.when; });
    return found;
}

void Discard(const CFound& found) {
    QFile::remove(found.strPath);
    QFile::remove(SourcePathFile(found.nPid));
}

} // namespace RecoveryCopy
