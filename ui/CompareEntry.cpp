// How the form reaches the model comparison and the sizing summary: a button in the free
// space below the traffic group, two system-menu entries, Ctrl+M and Ctrl+C.
#include "ui/Orvane_CalcDlg.h"

#include "toolkit/SystemMenu.h"
#include "ui/CompareTexts.h"
#include "ui/ModelCompareDlg.h"
#include "ui/summary/CustomerSummary.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace {

// Right of the Close button, on the buttons' row: no control of the template is there.
constexpr int kButtonX = 249, kButtonY = 404, kButtonW = 100, kButtonH = 15;
constexpr int kProductListId = 1000;

const QKeySequence& CompareKey() {
    static const QKeySequence key(Qt::CTRL | Qt::Key_M);
    return key;
}

QString MenuText(const CompareTexts::Text& text, int nLanguage, const QKeySequence& key) {
    // The part after the tab is shown as the entry's shortcut.
    return QString::fromUtf8(text.In(nLanguage)) + QLatin1Char('\t') +
           key.toString(QKeySequence::NativeText);
}

} // namespace

int COrvane_CalcDlg::LabelLanguage() const {
    return m_model.m_listLanguage.GetCurSel() == 1 ? 1 : 0;
}

void COrvane_CalcDlg::AddCompareEntries() {
    AddButton(kCompareButtonId, QString(), kButtonX, kButtonY, kButtonW, kButtonH);
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->AppendSeparator();
        pSysMenu->AppendItem(kCompareCommand, QString());
        pSysMenu->AppendItem(kCopySummaryCommand, QString());
    }
    auto* pCompareKey = new QShortcut(CompareKey(), this);
    // Opened once the key has been handled: a modal loop run inside the shortcut's dispatch
    // would leave the window's own access keys dead.
    connect(pCompareKey, &QShortcut::activated, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { OpenCompareModels(); }, Qt::QueuedConnection);
    });
    // A focused field holds on to Ctrl+C (see eventFilter); everywhere else it copies the
    // summary.
    auto* pCopyKey = new QShortcut(QKeySequence::Copy, this);
    connect(pCopyKey, &QShortcut::activated, this, [this] { CopySummary(); });
    for (QLineEdit* pField : findChildren<QLineEdit*>()) {
        pField->installEventFilter(this);
    }
    UpdateCompareTexts();
}

void COrvane_CalcDlg::UpdateCompareTexts() {
    const int nLanguage = LabelLanguage();
    if (QPushButton* pButton = Button(kCompareButtonId)) {
        const QString text = QString::fromUtf8(CompareTexts::kCompareButton.In(nLanguage));
        if (pButton->text() != text) {
            pButton->setText(text);
            QString plain = text;
            plain.remove(QLatin1Char('&'));
            pButton->setToolTip(plain + QStringLiteral(" (") +
                                CompareKey().toString(QKeySequence::NativeText) + QLatin1Char(')'));
        }
    }
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->SetItemText(kCompareCommand,
                              MenuText(CompareTexts::kCompareMenu, nLanguage, CompareKey()));
        pSysMenu->SetItemText(kCopySummaryCommand, MenuText(CompareTexts::kCopyMenu, nLanguage,
                                                            QKeySequence(QKeySequence::Copy)));
    }
}

bool COrvane_CalcDlg::OnCompareCommand(unsigned nID) {
    switch (nID & 0xFFF0) {
    case kCompareCommand:
        OpenCompareModels();
        return true;
    case kCopySummaryCommand:
        CopySummary();
        return true;
    default:
        return false;
    }
}

bool COrvane_CalcDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // A field's selection copies as usual; a field with nothing selected copies the summary.
    if (pEvent->type() == QEvent::KeyPress) {
        auto* pField = qobject_cast<QLineEdit*>(pWatched);
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pField != nullptr && pKey->matches(QKeySequence::Copy) && !pField->hasSelectedText()) {
            CopySummary();
            return true;
        }
    }
    return CForm::eventFilter(pWatched, pEvent);
}

void COrvane_CalcDlg::OpenCompareModels() {
    int nChosen = -1;
    {
        CModelCompareDlg dlg(m_model, m_strLabels, LabelLanguage(), this);
        dlg.exec();
        nChosen = dlg.ChosenModel();
    }
    if (nChosen >= 0) {
        PickAsUser(kProductListId, nChosen);
    }
}

void COrvane_CalcDlg::CopySummary() {
    const CSizingRequest& request = Request();
    const CSizingSummary summary = CustomerSummary(
        {m_model, m_strLabels, LabelLanguage(), request == CSizingRequest{} ? nullptr : &request});
    QApplication::clipboard()->setMimeData(SummaryMimeData(summary));
}
