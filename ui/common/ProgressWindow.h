#pragma once

#include "io/LabelLanguage.h"

#include "core/Progress.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// Long work in the window: a progress dialog that appears once the work has taken about half
// a second, with a Cancel button that stops it (the work then writes nothing). The work runs
// on the calling thread; the dialog keeps the window answering between its steps.
class CProgressWindow {
public:
    // what: the work, as the dialog says it; language: the Cancel button's.
    CProgressWindow(QWidget* pParent, const QString& what, ELanguage language);
    ~CProgressWindow();
    CProgressWindow(const CProgressWindow&) = delete;
    CProgressWindow& operator=(const CProgressWindow&) = delete;

    // The callback the work calls at each step.
    CProgress Progress();
    bool Cancelled() const { return m_bCancelled; }

private:
    bool Step(int64_t nDone, int64_t nTotal);

    std::unique_ptr<QProgressDialog> m_pDialog;
    QElapsedTimer m_clock;
    qint64 m_nShownAt = -1;
    bool m_bCancelled = false;
};
