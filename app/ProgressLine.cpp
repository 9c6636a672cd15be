/*
 * Draws a progress line on stderr only when stderr is a terminal. It appears no sooner than half a
 * second into the work and is redrawn at most every tenth of a second after that. A file-wide
 * pointer remembers the line drawn last, so that ClearShown can erase it before any other message.
 */
#include "app/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr qint64 kShowAfterMs = 500, kEveryMs = 100;
CProgressLine* g_pShown = nullptr; // one at a time: the command line runs one command

void Write(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

CProgressLine::CProgressLine(QString what, QString unit)
    : m_what(std::move(what)), m_unit(std::move(unit)), m_bTerminal(::isatty(STDERR_FILENO) == 1) {
    m_clock.start();
}

CProgressLine::~CProgressLine() {
    Clear();
    if (g_pShown == this) {
        g_pShown = nullptr;
    }
}

void CProgressLine::Clear() {
    if (m_nWidth > 0) {
        Write(QLatin1Char('\r') + QString(m_nWidth, QLatin1Char(' ')) + QLatin1Char('\r'));
        m_nWidth = 0;
        // Resetting the last time lets the next Step draw at once rather than wait out the
        // interval.
        m_nLastMs = -1;
    }
}

void CProgressLine::ClearShown() {
    if (g_pShown != nullptr) {
        g_pShown->Clear();
    }
}

CProgress CProgressLine::Progress() {
    return [this](int64_t nDone, int64_t nTotal) {
        Step(nDone, nTotal);
        return true;
    };
}

void CProgressLine::Step(int64_t nDone, int64_t nTotal) {
    if (!m_bTerminal) {
        return;
    }
    const qint64 nNow = m_clock.elapsed();
    if (nNow < kShowAfterMs || (m_nLastMs >= 0 && nNow - m_nLastMs < kEveryMs)) {
        return;
    }
    m_nLastMs = nNow;
    QString line = m_what + QStringLiteral(": ") + QString::number(nDone);
    if (nTotal > 0) {
        line += QStringLiteral(" of ") + QString::number(nTotal) + QLatin1Char(' ') + m_unit +
                QStringLiteral(" (") + QString::number(nDone * 100 / nTotal) +
                QStringLiteral(" %)");
    } else {
        line += QLatin1Char(' ') + m_unit;
    }
    // Padding to the widest line drawn so far blanks the tail of a longer earlier line; for
    // example, a 20-character line after a 25-character one gets 5 spaces.
    const qsizetype nPad = m_nWidth > line.size() ? m_nWidth - line.size() : 0;
    Write(QLatin1Char('\r') + line + QString(nPad, QLatin1Char(' ')));
    m_nWidth = std::max(m_nWidth, line.size());
    g_pShown = this;
}
