#pragma once

#include "core/Progress.h"

#include <QElapsedTimer>
#include <QString>

// Long work on the command line says how far it is on one line of stderr, rewritten in place,
// where stderr is a terminal (a log or a pipe gets nothing); the line is cleared at the end.
// It shows once the work has taken about half a second.
class CProgressLine {
public:
    // what: the work ("report"); unit: what is counted ("sites", "MB read").
    CProgressLine(QString what, QString unit);
    ~CProgressLine();
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    // Never stops the work: the command line stops with an interrupt.
    CProgress Progress();
    void Step(int64_t nDone, int64_t nTotal);
    bool Shown() const { return m_nWidth > 0; }
    // Clears the line shown (before a message on stderr); the next step shows it again.
    void Clear();
    // The same for the line being shown, if any: every message of the command line clears it.
    static void ClearShown();

private:
    QString m_what;
    QString m_unit;
    bool m_bTerminal = false;
    QElapsedTimer m_clock;
    qint64 m_nLastMs = -1;
    qsizetype m_nWidth = 0; // of the line shown
};
