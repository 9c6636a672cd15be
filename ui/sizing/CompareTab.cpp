/*
 * Builds the compare tab's widgets and wires them to the sizing document. Switching, renaming,
 * copying, growing, removing and marking the sold alternative each build a new project state
 * through Alternatives and hand it to the form's ShowProject or to EditProject. Refresh refills
 * the alternative list, the name, the sold box and the table from the document's project. It runs
 * at once when the tab is visible; otherwise m_bStale holds it back until showEvent. FillTable
 * sizes and prices the compared alternatives through CompareContent, reusing m_sizings, with the
 * quote tab's price list and terms.
 */
#include "ui/sizing/CompareTab.h"

#include "core/Alternatives.h"
#include "core/AlternativesCompare.h"
#include "core/SizingDocument.h"
#include "io/BilingualTextQt.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/sizing/CompareTabTexts.h"
#include "ui/sizing/CompareTable.h"
#include "ui/sizing/QuoteTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

using namespace CompareTabTexts;

namespace {

// Sets the object name and returns the same widget, so creating and naming fit in one expression.
template <typename T> T* Named(T* pWidget, const char* name) {
    pWidget->setObjectName(QLatin1String(name));
    return pWidget;
}

// Auto-default is turned off, so the button does not become a default button when it takes focus
// inside a dialog.
QPushButton* MakeButton(QWidget* pParent, const char* name) {
    auto* pButton = Named(new QPushButton(pParent), name);
    pButton->setAutoDefault(false);
    return pButton;
}

// Plain text that wraps and can be selected by mouse and keyboard, so a note reached through the
// tab chain can be read and copied.
QLabel* MakeNote(QWidget* pParent, const char* name) {
    auto* pLabel = Named(new QLabel(pParent), name);
    pLabel->setWordWrap(true);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return pLabel;
}

} // namespace

CCompareTab::CCompareTab(CSizingDocument& document, const CQuoteTab& quote, QWidget* pParent)
    : QWidget(pParent), m_doc(document), m_quote(quote) {
    setObjectName(QStringLiteral("compareTab"));
    m_pShownLabel = new QLabel(this);
    m_pShown = Named(new QComboBox(this), "compareShown");
    m_pShownLabel->setBuddy(m_pShown);
    m_pNameLabel = new QLabel(this);
    m_pName = Named(new QLineEdit(this), "compareName");
    m_pName->setMaxLength(kAlternativeNameMaxChars);
    m_pNameLabel->setBuddy(m_pName);
    m_pCopy = MakeButton(this, "compareCopy");
    m_pRemove = MakeButton(this, "compareRemove");
    m_pSold = Named(new QCheckBox(this), "compareSold");
    m_pYearsLabel = new QLabel(this);
    m_pYears = Named(new QSpinBox(this), "compareYears");
    // Years run from 1 to kGrowthMaxYears and the rate from 0 to kGrowthMaxPercentPerYear with one
    // decimal; they start at 3 years and 10.0 %.
    m_pYears->setRange(1, kGrowthMaxYears);
    m_pYears->setValue(3);
    m_pYearsLabel->setBuddy(m_pYears);
    m_pPerYearLabel = new QLabel(this);
    m_pPerYear = Named(new CDecimalSpinBox(this), "comparePerYear");
    m_pPerYear->setRange(0.0, kGrowthMaxPercentPerYear);
    m_pPerYear->setDecimals(1);
    m_pPerYear->setValue(10.0);
    m_pPerYearLabel->setBuddy(m_pPerYear);
    m_pGrow = MakeButton(this, "compareGrow");
    m_pNote = MakeNote(this, "compareNote");
    m_pTable = Named(new CCompareTable(this), "compareTable");
    m_pLegend = MakeNote(this, "compareLegend");

    auto* pGrid = new QGridLayout;
    pGrid->addWidget(m_pShownLabel, 0, 0);
    pGrid->addWidget(m_pShown, 0, 1);
    pGrid->addWidget(m_pNameLabel, 0, 2);
    pGrid->addWidget(m_pName, 0, 3);
    pGrid->addWidget(m_pCopy, 0, 4);
    pGrid->addWidget(m_pRemove, 0, 5);
    pGrid->addWidget(m_pYearsLabel, 1, 0);
    pGrid->addWidget(m_pYears, 1, 1);
    pGrid->addWidget(m_pPerYearLabel, 1, 2);
    pGrid->addWidget(m_pPerYear, 1, 3);
    pGrid->addWidget(m_pGrow, 1, 4);
    pGrid->addWidget(m_pSold, 1, 5);
    pGrid->setColumnStretch(3, 1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(m_pNote);
    pLayout->addWidget(m_pTable, 1);
    pLayout->addWidget(m_pLegend);

    // activated fires only on user picks, unlike currentIndexChanged, so Refresh's programmatic
    // refill of the list does not call SwitchTo.
    connect(m_pShown, &QComboBox::activated, this, &CCompareTab::SwitchTo);
    connect(m_pName, &QLineEdit::editingFinished, this, &CCompareTab::Rename);
    connect(m_pCopy, &QPushButton::clicked, this, &CCompareTab::AddCopy);
    connect(m_pRemove, &QPushButton::clicked, this, &CCompareTab::RemoveShown);
    connect(m_pGrow, &QPushButton::clicked, this, &CCompareTab::AddGrowth);
    connect(m_pSold, &QCheckBox::toggled, this, &CCompareTab::SetSold);
}

void CCompareTab::Retranslate() {
    const ELanguage n = m_doc.Language();
    m_pShownLabel->setText(Tr(kShown, n));
    m_pNameLabel->setText(Tr(kName, n));
    m_pCopy->setText(Tr(kCopy, n));
    m_pRemove->setText(Tr(kRemove, n));
    m_pSold->setText(Tr(kSold, n));
    m_pYearsLabel->setText(Tr(kYears, n));
    m_pPerYearLabel->setText(Tr(kPerYear, n));
    m_pGrow->setText(Tr(kGrow, n));
    m_pTable->setAccessibleName(Tr(kTableName, n));
    // The rate's decimal separator follows the document's language, matching the locale AddGrowth
    // uses to name the alternative.
    m_pPerYear->setLocale(n == Labels::kEnglish ? QLocale(QLocale::English)
                                                : QLocale(QLocale::Spanish));
    // The old note is in the previous language, so it is cleared; the tab is then marked stale so
    // it refreshes now or when next shown.
    m_pNote->clear();
    m_bStale = true;
    Show();
}

std::vector<QWidget*> CCompareTab::TabChain() const {
    return {m_pShown,   m_pName, m_pCopy, m_pRemove, m_pYears,
            m_pPerYear, m_pGrow, m_pSold, m_pTable,  m_pNote};
}

void CCompareTab::Show() {
    // Marked stale before the visibility test, so a hidden tab still refreshes in showEvent.
    m_bStale = true;
    if (isVisible()) {
        Refresh();
    }
}

void CCompareTab::showEvent(QShowEvent* pEvent) {
    QWidget::showEvent(pEvent);
    if (m_bStale) {
        Refresh();
    }
}

void CCompareTab::Refresh() {
    m_bStale = false;
    const ELanguage n = m_doc.Language();
    const CProjectState& state = m_doc.Project();
    {
        // Signals are blocked while the list is rebuilt and while the sold box is set, so these
        // programmatic changes reach neither SwitchTo nor SetSold.
        const QSignalBlocker block(m_pShown);
        m_pShown->clear();
        for (int32_t i = 0; i < Alternatives::Count(state); ++i) {
            m_pShown->addItem(Alternatives::Name(state, i, n));
        }
        m_pShown->setCurrentIndex(state.nAlternative);
    }
    // The name field is left alone while it has focus, so an edit in progress is not overwritten.
    if (!m_pName->hasFocus()) {
        m_pName->setText(Alternatives::Name(state, state.nAlternative, n));
    }
    {
        const QSignalBlocker block(m_pSold);
        // Checked only when some alternative is sold (nSold >= 0) and it is the one shown.
        m_pSold->setChecked(state.nSold == state.nAlternative && state.nSold >= 0);
    }
    // The only remaining alternative cannot be removed.
    m_pRemove->setEnabled(Alternatives::Count(state) > 1);
    FillTable();
}

void CCompareTab::FillTable() {
    const ELanguage n = m_doc.Language();
    const CProjectState& state = m_doc.Project();
    const std::vector<CCompareAlternative> alternatives =
        Alternatives::Compared(state, m_doc.Current(), n);
    const CPriceList* pList = m_quote.PriceList();
    CCompareContent c = CompareContent(alternatives, pList, m_quote.Terms(), n, &m_sizings);
    m_pTable->Show(std::move(c.headers), std::move(c.rows));
    // Without a price list, the legend gains a line asking for one.
    m_pLegend->setText(pList != nullptr ? c.legend : c.legend + u'\n' + Tr(kUnpriced, n));
}

void CCompareTab::SwitchTo(int nAlternative) {
    // Nothing happens without a form, or when the pick is the alternative already shown.
    if (m_doc.Form() != nullptr && nAlternative != m_doc.Project().nAlternative) {
        m_doc.Form()->ShowProject(
            Alternatives::Switched(m_doc.Project(), m_doc.Current(), nAlternative));
    }
}

void CCompareTab::AddCopy() {
    if (m_doc.Form() == nullptr) {
        return;
    }
    const CProjectState& state = m_doc.Project();
    // The copy is named from kCopyName and the shown alternative's name, cut to
    // kAlternativeNameMaxChars characters before it is stored.
    const QString name = Tr(kCopyName, m_doc.Language())
                             .arg(Alternatives::Name(state, state.nAlternative, m_doc.Language()));
    m_doc.Form()->ShowProject(Alternatives::Copied(
        state, m_doc.Current(), name.left(kAlternativeNameMaxChars).toStdString()));
}

void CCompareTab::AddGrowth() {
    if (m_doc.Form() == nullptr) {
        return;
    }
    const ELanguage n = m_doc.Language();
    const CGrowth growth{m_pYears->value(), m_pPerYear->value()};
    const QLocale locale(n == Labels::kEnglish ? QLocale::English : QLocale::Spanish);
    const QString name =
        Tr(kGrowName, n)
            .arg(growth.nYears)
            .arg(locale.toString(growth.dPercentPerYear, 'g', QLocale::FloatingPointShortest));
    const std::optional<CProjectState> next =
        Alternatives::Grown(m_doc.Project(), m_doc.Current(), growth, name.toStdString());
    // When Grown yields no state, the note reports it, Told passes it on, and the project is left
    // as it was.
    if (!next) {
        m_pNote->setText(Tr(kGrowTooMuch, n));
        emit Told(m_pNote->text());
        return;
    }
    // The margin is read before ShowProject replaces the project, so the note can show the shown
    // site's margin before and after the growth.
    const int32_t nBefore = m_doc.Request().nMarginPercent;
    m_doc.Form()->ShowProject(*next);
    // How the growth became the margin the field takes, for the site shown.
    m_pNote->setText(Tr(kGrowRounded, n)
                         .arg(locale.toString(GrowthPercent(growth), 'f', 1))
                         .arg(nBefore)
                         .arg(m_doc.Request().nMarginPercent));
    emit Told(m_pNote->text());
}

void CCompareTab::RemoveShown() {
    if (m_doc.Form() != nullptr) {
        // Removes the alternative currently shown.
        m_doc.Form()->ShowProject(
            Alternatives::Removed(m_doc.Project(), m_doc.Current(), m_doc.Project().nAlternative));
    }
}

void CCompareTab::Rename() {
    const CProjectState& state = m_doc.Project();
    const std::string name = m_pName->text().simplified().toStdString();
    // simplified() trims and collapses whitespace; blank names and names equal to the current one
    // are ignored, so leaving an unchanged field makes no edit.
    if (name.empty() || QString::fromStdString(name) ==
                            Alternatives::Name(state, state.nAlternative, m_doc.Language())) {
        return;
    }
    m_doc.EditProject(Alternatives::Renamed(state, state.nAlternative, name));
}

void CCompareTab::SetSold(bool bSold) {
    const CProjectState& state = m_doc.Project();
    // Unchecking stores -1, which Refresh reads as no alternative sold.
    m_doc.EditProject(Alternatives::Sold(state, bSold ? state.nAlternative : -1));
}
