// How the form reaches the sizing window and the sizing summary: a button in the free
// space below the traffic group, two system-menu entries, Ctrl+M and Ctrl+C.
#include "ui/form/Orvane_CalcDlg.h"

#include "core/CustomerSummary.h"
#include "core/ProjectSizer.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/FormTexts.h"
#include "ui/form/MainFormBindings.h"
#include "ui/sizing/SizingTexts.h"
#include "ui/sizing/SizingWindow.h"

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

QString MenuText(const CBilingualText& text, ELanguage language, const QKeySequence& key) {
    // The part after the tab is shown as the entry's shortcut.
    return QString::fromUtf8(text.In(language)) + QLatin1Char('\t') +
           key.toString(QKeySequence::PortableText);
}

} // namespace

ELanguage COrvane_CalcDlg::LabelLanguage() const {
    return Labels::FromRow(m_model.m_listLanguage.GetCurSel());
}

void COrvane_CalcDlg::AddCompareEntries() {
    AddButton(kCompareButtonId, QString(), kButtonX, kButtonY, kButtonW, kButtonH);
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->AppendSeparator();
        pSysMenu->AppendItem(kCompareCommand, QString());
        pSysMenu->AppendItem(kCopySummaryCommand, QString());
    }
    auto* pCompareKey = new QShortcut(CompareKey(), this);
    connect(pCompareKey, &QShortcut::activated, this, [this] { OpenSizingWindow(); });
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
    ELanguage language = LabelLanguage();
    if (QPushButton* pButton = Button(kCompareButtonId)) {
        const QString text = QString::fromUtf8(SizingTexts::kOpenButton.In(language));
        if (pButton->text() != text) {
            pButton->setText(text);
            QString plain = text;
            plain.remove(QLatin1Char('&'));
            pButton->setToolTip(plain + QStringLiteral(" (") +
                                CompareKey().toString(QKeySequence::PortableText) +
                                QLatin1Char(')'));
        }
    }
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->SetItemText(kCompareCommand,
                              MenuText(SizingTexts::kOpenMenu, language, CompareKey()));
        pSysMenu->SetItemText(kCopySummaryCommand, MenuText(FormTexts::kCopyMenu, language,
                                                            QKeySequence(QKeySequence::Copy)));
    }
}

bool COrvane_CalcDlg::OnCompareCommand(unsigned nID) {
    switch (nID & 0xFFF0) {
    case kCompareCommand:
        OpenSizingWindow();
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
        if (pField != nullptr && pKey->matches(QKeySequence::Copy)) {
            if (pField->hasSelectedText()) {
                pField->copy();
                ShowStatus(FormTexts::kFieldCopied);
            } else {
                CopySummary();
            }
            return true;
        }
    }
    return CForm::eventFilter(pWatched, pEvent);
}

COrvane_CalcDlg::~COrvane_CalcDlg() {
    delete m_pSizingWindow;
}

void COrvane_CalcDlg::OpenSizingWindow() {
    if (m_pSizingWindow == nullptr) {
        m_pSizingWindow = new CSizingWindow(m_document, *this);
        m_pSizingWindow->KeepInSight(Item(MainFormBindings::kLanguageId));
    }
    m_pSizingWindow->ShowAndActivate();
}

void COrvane_CalcDlg::CopySummary() {
    // The site as its project sizes it (a hub on its pooled figures), as the window says it.
    const CProjectState now = m_document.ProjectNow();
    const CSiteResult site = SizeShownSite(Request(), now);
    const CSizingSummary summary = CustomerSummary({m_model, LabelLanguage(), &site});
    QApplication::clipboard()->setMimeData(SummaryMimeData(summary));
    ShowStatus(FormTexts::kSummaryCopied);
}
