#include "ui/common/ProgressWindow.h"

#include "io/BilingualTextQt.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

namespace {

const CBilingualText kCancel = {"Cancel", "Cancelar"};
// The dialog shows after this long; steps closer together than kStepMs are not shown.
constexpr qint64 kShowAfterMs = 500, kStepMs = 40;

} // namespace

CProgressWindow::CProgressWindow(QWidget* pParent, const QString& what, ELanguage language)
    : m_pDialog(std::make_unique<QProgressDialog>(what, Tr(kCancel, language), 0, 0, pParent)) {
    m_pDialog->setObjectName(QStringLiteral("progressDialog"));
    m_pDialog->setWindowTitle(QCoreApplication::applicationName());
    m_pDialog->setWindowModality(Qt::ApplicationModal);
    m_pDialog->setMinimumDuration(std::numeric_limits<int>::max()); // shown by Step
    m_pDialog->setAutoClose(false);
    m_pDialog->setAutoReset(false);
    m_pDialog->setAccessibleName(what);
    m_clock.start();
}

CProgressWindow::~CProgressWindow() = default;

CProgress CProgressWindow::Progress() {
    return [this](int64_t nDone, int64_t nTotal) { return Step(nDone, nTotal); };
}

bool CProgressWindow::Step(int64_t nDone, int64_t nTotal) {
    const qint64 nNow = m_clock.elapsed();
    if (nNow < kShowAfterMs || (m_nShownAt >= 0 && nNow - m_nShownAt < kStepMs)) {
        return !m_bCancelled;
    }
    if (m_nShownAt < 0) {
        m_pDialog->show();
    }
    m_nShownAt = nNow;
    // A bar counts in int: a total beyond it is shown in proportion.
    const int64_t nMax = std::min<int64_t>(std::max<int64_t>(nTotal, 0), 1000000);
    const int nValue = nTotal > 0 ? static_cast<int>(nDone * nMax / nTotal) : 0;
    m_pDialog->setMaximum(static_cast<int>(nMax)); // 0: busy, the total not known
    m_pDialog->setValue(std::min(nValue, static_cast<int>(nMax)));
    QCoreApplication::processEvents();
    m_bCancelled = m_bCancelled || m_pDialog->wasCanceled();
    return !m_bCancelled;
}
