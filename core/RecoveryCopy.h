#pragma once

#include "io/ProjectFile.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The copy of a sizing with unsaved work, kept under the user's state directory
// ($XDG_STATE_HOME/orvane-calc, else ~/.local/state/orvane-calc) so that a run that was
// killed, or a machine that stopped, loses nothing: one file per running program
// (unsaved-PID.orvane.json, and unsaved-PID.source with the path of the file it belongs to).
namespace RecoveryCopy {

QString Directory();

// Writes this run's copy atomically (a one-site project as a sizing file); false (and the
// reason) when it could not.
bool Write(const CProjectFile& project, const QString& strSourcePath, QString* pError);
// Removes this run's copy, if there is one.
void Remove();

struct CFound {
    QString strPath;       // the copy
    QString strSourcePath; // the file it belongs to; empty for a sizing never saved
    QDateTime when;
    qint64 nPid = 0;
};
// The copies left by runs that are no longer running, newest first.
std::vector<CFound> FindLeftBehind();
// Removes a copy found by FindLeftBehind.
void Discard(const CFound& found);

} // namespace RecoveryCopy
