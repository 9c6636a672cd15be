/*
 * Shows the project's bill priced from a CSV price list: a read-only table with one row per priced
 * item, and beside it the list's load and refresh buttons, its status, the discount and tax boxes
 * and the totals. The list, its path, the day it was read and the terms live in the project
 * state's optional quote and are changed only through m_doc.EditProject, so loading, refreshing
 * and editing terms each become edits of the document. ProjectChanged then puts the kept terms
 * back into the boxes and redraws. Refresh tallies the quote of each site in the sizing last
 * passed to Show against the kept list. The count and text of the last load's problems are held by
 * the tab, not by the project.
 */
#include "ui/sizing/QuoteTab.h"

#include "core/Alternatives.h"
#include "core/QuoteWords.h"
#include "core/QuoteWordsTexts.h"
#include "core/SizingDocument.h"
#include "io/BilingualTextQt.h"
#include "io/FileName.h"
#include "io/PriceListCsv.h"
#include "io/SafeTextQt.h"
#include "toolkit/DecimalSpinBox.h"
#include "toolkit/MessageBox.h"
#include "ui/common/LastFolder.h"
#include "ui/sizing/QuoteTabTexts.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <utility>

using namespace QuoteTabTexts;

namespace {

constexpr int kColumnCount = 5; // item, part number, quantity, unit price, amount

// A plain-text, wrapping label that can be selected and takes focus, so its text can be reached
// from the keyboard (TabChain includes these labels).
QLabel* MakeText(QWidget* pParent, const char* name) {
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setWordWrap(true);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pLabel->setFocusPolicy(Qt::StrongFocus);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return pLabel;
}

// Two decimals over 0 to kMaxPercentHundredths/100 make every value a whole number of hundredths,
// e.g. 12.34 % is 1234.
CDecimalSpinBox* MakePercent(QWidget* pParent, const char* name) {
    auto* pBox = new CDecimalSpinBox(pParent);
    pBox->setObjectName(QLatin1String(name));
    pBox->setRange(0.0, kMaxPercentHundredths / 100.0);
    pBox->setDecimals(2);
    pBox->setSingleStep(1.0);
    return pBox;
}

// Creates a missing item, and sets the text only when it differs, so an unchanged cell is not
// touched on each refresh.
void SetCell(QTableWidget* pTable, int nRow, int nColumn, const QString& text) {
    QTableWidgetItem* pItem = pTable->item(nRow, nColumn);
    if (pItem == nullptr) {
        pItem = new QTableWidgetItem;
        pTable->setItem(nRow, nColumn, pItem);
    }
    if (pItem->text() != text) {
        pItem->setText(text);
    }
}

} // namespace

CQuoteTab::CQuoteTab(CSizingDocument& document, QWidget* pParent)
    : QWidget(pParent), m_doc(document) {
    setObjectName(QStringLiteral("quoteTab"));
    m_pLoad = new QPushButton(this);
    m_pLoad->setObjectName(QStringLiteral("quotePriceList"));
    m_pLoad->setAutoDefault(false);
    connect(m_pLoad, &QPushButton::clicked, this, &CQuoteTab::LoadPriceList);
    m_pRefresh = new QPushButton(this);
    m_pRefresh->setObjectName(QStringLiteral("quoteRefresh"));
    m_pRefresh->setAutoDefault(false);
    connect(m_pRefresh, &QPushButton::clicked, this, [this] { RefreshPrices(); });
    m_pList = MakeText(this, "quoteListStatus");
    m_pDiscountLabel = new QLabel(this);
    m_pDiscount = MakePercent(this, "quoteDiscount");
    m_pDiscountLabel->setBuddy(m_pDiscount);
    m_pTaxLabel = new QLabel(this);
    m_pTax = MakePercent(this, "quoteTax");
    m_pTaxLabel->setBuddy(m_pTax);
    for (CDecimalSpinBox* pBox : {m_pDiscount, m_pTax}) {
        // Each change in either box edits the kept terms; EditTerms does nothing while no list is
        // kept.
        connect(pBox, &QDoubleSpinBox::valueChanged, this, [this] { EditTerms(); });
    }
    // After any change to the project (an undo, a load), the boxes take the kept terms and the
    // table and totals are redrawn.
    connect(&m_doc, &CSizingDocument::ProjectChanged, this, [this] {
        ShowTerms();
        Refresh();
    });

    m_pTable = new QTableWidget(0, kColumnCount, this);
    m_pTable->setObjectName(QStringLiteral("quoteTable"));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setWordWrap(false);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The item's name takes what the figures leave.
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Rows are a fixed one line of text plus 4 pixels high; with word wrap off, each row stays on
    // one line.
    const int nRow = m_pTable->fontMetrics().height() + 4;
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(nRow);
    // Tall enough for the header, two rows and the frame.
    m_pTable->setMinimumHeight(m_pTable->horizontalHeader()->sizeHint().height() + 2 * nRow +
                               2 * m_pTable->frameWidth());
    m_pTotals = MakeText(this, "quoteTotals");

    // The table takes three parts of the width and the side panel two.
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pTable, 3);
    auto* pSide = new QVBoxLayout;
    auto* pLoadRow = new QHBoxLayout;
    pLoadRow->addWidget(m_pLoad);
    pLoadRow->addWidget(m_pRefresh);
    pLoadRow->addStretch(1);
    pSide->addLayout(pLoadRow);
    pSide->addWidget(m_pList);
    auto* pTerms = new QGridLayout;
    pTerms->addWidget(m_pDiscountLabel, 0, 0);
    pTerms->addWidget(m_pDiscount, 0, 1);
    pTerms->addWidget(m_pTaxLabel, 1, 0);
    pTerms->addWidget(m_pTax, 1, 1);
    pTerms->setColumnStretch(2, 1);
    pSide->addLayout(pTerms);
    pSide->addWidget(m_pTotals, 1);
    pLayout->addLayout(pSide, 2);
    // Retranslate ends with Refresh, so the tab is filled before it is first shown.
    ShowTerms();
    Retranslate();
}

std::vector<QWidget*> CQuoteTab::TabChain() const {
    // The table first, then the side panel from top to bottom; the two labels are included because
    // MakeText gives them strong focus.
    return {m_pTable, m_pLoad, m_pRefresh, m_pList, m_pDiscount, m_pTax, m_pTotals};
}

void CQuoteTab::Retranslate() {
    const ELanguage n = m_doc.Language();
    m_pLoad->setText(Tr(kLoad, n));
    // The accessible name drops the "&" access-key marker and the dialog ellipsis from the button
    // text.
    m_pLoad->setAccessibleName(QString(Tr(kLoad, n)).remove(u'&').remove(QStringLiteral("...")));
    m_pRefresh->setText(Tr(kRefresh, n));
    m_pRefresh->setAccessibleName(QString(Tr(kRefresh, n)).remove(u'&'));
    m_pDiscountLabel->setText(Tr(kDiscount, n));
    m_pTaxLabel->setText(Tr(kTax, n));
    // The labels' text without the access-key marker or the colon names the boxes they are buddies
    // of.
    m_pDiscount->setAccessibleName(QString(Tr(kDiscount, n)).remove(u'&').remove(u':'));
    m_pTax->setAccessibleName(QString(Tr(kTax, n)).remove(u'&').remove(u':'));
    m_pTable->setAccessibleName(Tr(kTableName, n));
    m_pList->setAccessibleName(Tr(kLoadTitle, n));
    m_pTotals->setAccessibleName(Tr(kTotalsName, n));
    // The unit price and amount headings have a placeholder, which arg(QString()) fills with
    // nothing.
    const QStringList headers = {
        Tr(QuoteWordsTexts::kItem, n), Tr(QuoteWordsTexts::kPartNumberHeading, n),
        Tr(QuoteWordsTexts::kQuantity, n), Tr(QuoteWordsTexts::kUnitPrice, n).arg(QString()),
        Tr(QuoteWordsTexts::kAmount, n).arg(QString())};
    m_pTable->setHorizontalHeaderLabels(headers);
    Refresh();
}

void CQuoteTab::Show(const CProjectSizing& sizing) {
    m_sizing = sizing;
    Refresh();
}

void CQuoteTab::Refresh() {
    const ELanguage n = m_doc.Language();
    const std::optional<CKeptQuote>& kept = m_doc.Project().quote;
    // An empty list is used while no quote is kept, so that list is always a valid reference.
    static const CPriceList kNone;
    const CPriceList& list = kept ? kept->list : kNone;
    QString status = Tr(kNoList, n);
    if (kept) {
        // The status is the list's read line and the file's name (escaped, file name only); after
        // a load with problems, their count (in the plural For picks) and the first of them are
        // added.
        status = QuoteWords::ListRead(kept->strListDate, list, n) + u'\n' +
                 Tr(kListFile, n)
                     .arg(SafeText::Escaped(FileName::Shown(
                         QFileInfo(QString::fromStdString(kept->strListPath)).fileName())));
        if (m_nProblems > 0) {
            status += u'\n' + Tr(kListProblems.For(m_nProblems), n).arg(m_nProblems) + u'\n' +
                      m_strFirstProblem;
        }
    }
    if (m_pList->text() != status) {
        m_pList->setText(status);
    }
    m_pRefresh->setEnabled(kept.has_value());
    CProjectQuote quote;
    if (kept) {
        // Each site as it is now (the project sized with the form's own for the site shown).
        CQuoteTally tally(list);
        for (const CSiteBill& site : m_sizing.sites) {
            tally.Add(site.quote);
        }
        quote = tally.Priced(kept->terms);
    }
    // Kept for Quote(); it stays empty while no list is kept.
    m_quote = quote;
    const auto nRows = static_cast<int>(quote.lines.size());
    if (m_pTable->rowCount() != nRows) {
        m_pTable->setRowCount(nRows);
    }
    for (int r = 0; r < nRows; ++r) {
        const CQuoteLine& line = quote.lines[static_cast<size_t>(r)];
        // An item missing from the list has no part number, and its cell is left blank.
        const CPrice* pPrice = list.PriceOf(line.item);
        // The list's own names and part numbers are data: one line each, controls escaped.
        SetCell(m_pTable, r, 0, SafeText::Escaped(QuoteWords::ItemName(line.item, list, n)));
        SetCell(m_pTable, r, 1,
                pPrice != nullptr ? SafeText::Escaped(QString::fromStdString(pPrice->strPartNumber))
                                  : QString());
        SetCell(m_pTable, r, 2, QString::number(line.nQuantity));
        // An unpriced line shows kNoPriceCell as its unit price and leaves its amount blank.
        SetCell(m_pTable, r, 3,
                line.bPriced ? QuoteWords::Money(line.nUnitCents, list.strCurrency, n)
                             : Tr(QuoteWordsTexts::kNoPriceCell, n));
        SetCell(m_pTable, r, 4,
                line.bPriced ? QuoteWords::Money(line.nAmountCents, list.strCurrency, n)
                             : QString());
    }
    QString totals;
    if (kept) {
        // Which of the project's alternatives this prices: the one shown.
        const CProjectState& state = m_doc.Project();
        const QString quoted = Alternatives::QuotedLine(state, state.nAlternative, n);
        // With no quoted-alternative line, the totals start directly with the figures.
        totals = quoted.isEmpty() ? QString() : quoted + u'\n';
        const QStringList lines = QuoteWords::Lines(quote, list, n);
        // Skips as many lines as the quote has items (those are in the table) and keeps what
        // follows them.
        totals += lines.mid(static_cast<qsizetype>(quote.lines.size())).join(u'\n');
        // Each item the list has no price for is named after the figures.
        for (const CQuoteItem& item : quote.missing) {
            totals += u'\n' + Tr(QuoteWordsTexts::kNoPrice, n)
                                  .arg(SafeText::Escaped(QuoteWords::ItemName(item, list, n)));
        }
    }
    if (m_pTotals->text() != totals) {
        m_pTotals->setText(totals);
    }
}

void CQuoteTab::LoadPriceList() {
    const ELanguage n = m_doc.Language();
    const QString path = QFileDialog::getOpenFileName(this, Tr(kLoadTitle, n), LastFolder::Get(),
                                                      Tr(kLoadFilter, n));
    // A cancelled dialog returns an empty path, and nothing is loaded.
    if (!path.isEmpty()) {
        LoadPriceListFrom(path);
    }
}

// Every problem is counted, but only the first one's text is kept; e.g. three bad rows give
// *pCount 3 and the first row's text. *pProblem is left untouched when there are none, and only
// regular files are read.
bool CQuoteTab::ReadList(const QString& path, CPriceList* pList, QString* pProblem,
                         int* pCount) const {
    const ELanguage n = m_doc.Language();
    int nProblems = 0;
    PriceListCsv::Read(
        path, pList,
        [&](const CReadProblem& problem) {
            if (nProblems++ == 0) {
                *pProblem = ProblemText(problem, n);
            }
        },
        EInputKinds::RegularFiles);
    *pCount = nProblems;
    return nProblems == 0;
}

namespace {

CKeptQuote KeptFrom(const CPriceList& list, const QString& path, const CQuoteTerms& terms) {
    return {list, path.toStdString(), QDate::currentDate().toString(Qt::ISODate).toStdString(),
            terms};
}

} // namespace

// The list is kept even when some rows had problems: the project takes whatever was read, and only
// the result tells whether the list was whole. The folder is remembered even after a failed read.
bool CQuoteTab::LoadPriceListFrom(const QString& path) {
    CPriceList list;
    QString first;
    int nProblems = 0;
    const bool bWhole = ReadList(path, &list, &first, &nProblems);
    // Set before the project is edited, so any refresh that follows shows these problems.
    m_nProblems = nProblems;
    m_strFirstProblem = first;
    LastFolder::SetFromFile(path);
    const std::optional<CKeptQuote>& kept = m_doc.Project().quote;
    // An already kept quote keeps its terms; before the first list, the terms typed into the boxes
    // are used.
    const CQuoteTerms terms = kept ? kept->terms : TermsShown();
    m_doc.EditProject(ProjectState::WithQuote(m_doc.Project(), KeptFrom(list, path, terms)));
    Refresh();
    return bWhole;
}

// Does nothing without a kept list. On success it clears the problems from the last load and keeps
// the current terms.
bool CQuoteTab::RefreshPrices() {
    const std::optional<CKeptQuote>& kept = m_doc.Project().quote;
    if (!kept) {
        return false;
    }
    const ELanguage n = m_doc.Language();
    const QString path = QString::fromStdString(kept->strListPath);
    CPriceList list;
    QString first;
    int nProblems = 0;
    if (!ReadList(path, &list, &first, &nProblems)) {
        // A list that cannot be read whole would quietly drop prices: the kept ones stay.
        const QString name = SafeText::Escaped(FileName::Shown(QFileInfo(path).fileName()));
        // With several problems, their count comes before the first one's text; with one, only its
        // text is shown.
        const QString what = nProblems > 1
                                 ? Tr(kRefreshRows.For(nProblems), n).arg(nProblems) + u' ' + first
                                 : first;
        ShowMessage(this, Tr(kRefreshFailed, n).arg(name, what), MessageIcon::Exclamation);
        return false;
    }
    m_nProblems = 0;
    m_strFirstProblem.clear();
    m_doc.EditProject(ProjectState::WithQuote(m_doc.Project(), KeptFrom(list, path, kept->terms)));
    Refresh();
    return true;
}

void CQuoteTab::ShowTerms() {
    const std::optional<CKeptQuote>& kept = m_doc.Project().quote;
    if (!kept) {
        return; // the boxes keep what was typed until a list is loaded
    }
    const CQuoteTerms terms = kept->terms;
    for (auto [pBox, nHundredths] : {std::pair{m_pDiscount, terms.nDiscountHundredths},
                                     std::pair{m_pTax, terms.nTaxHundredths}}) {
        // The box being typed in already says it: its text is left as the user has it.
        if (std::lround(pBox->value() * 100.0) != nHundredths) {
            // Blocking signals stops setValue from calling EditTerms, which would make a second
            // edit of the project.
            const QSignalBlocker block(pBox);
            pBox->setValue(nHundredths / 100.0);
        }
    }
}

const CProjectQuote* CQuoteTab::Quote() const {
    return m_doc.Project().quote ? &m_quote : nullptr;
}

const CPriceList* CQuoteTab::PriceList() const {
    return m_doc.Project().quote ? &m_doc.Project().quote->list : nullptr;
}

CQuoteTerms CQuoteTab::TermsShown() const {
    // Rounds each box to whole hundredths, e.g. 7.5 becomes 750.
    return {static_cast<int32_t>(std::lround(m_pDiscount->value() * 100.0)),
            static_cast<int32_t>(std::lround(m_pTax->value() * 100.0))};
}

void CQuoteTab::EditTerms() {
    const std::optional<CKeptQuote>& kept = m_doc.Project().quote;
    if (!kept) {
        return; // the terms wait for a list
    }
    // Only the terms change; the list, path and date kept with them stay as they were.
    CKeptQuote next = *kept;
    next.terms = TermsShown();
    m_doc.EditProject(ProjectState::WithQuote(m_doc.Project(), next));
}

CQuoteTerms CQuoteTab::Terms() const {
    const std::optional<CKeptQuote>& kept = m_doc.Project().quote;
    // Before any list is loaded, the terms are what the boxes show.
    return kept ? kept->terms : TermsShown();
}
