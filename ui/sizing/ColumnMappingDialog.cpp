/*
 * Builds and runs a modal dialog in which the user gives each column of a peeked call-records file
 * a role and picks the dates' order. Each header gets a grid row with its name, a role combo
 * seeded from the current mapping or else from the header's own name, and up to three sample
 * values from the peeked rows. A check lambda runs once at the start and again on every combo
 * change. It keeps OK disabled until some column gives a start or a date, some column gives a
 * duration, billed length or end, and no role is picked twice. On acceptance the picked roles are
 * written back by header name, together with the chosen date order.
 */
#include "ui/sizing/ColumnMappingDialog.h"

#include "io/CallColumns.h"
#include "io/FileName.h"
#include "io/SafeTextQt.h"
#include "ui/sizing/CallRecordsTexts.h"
#include "ui/sizing/SizingFields.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

using namespace CallRecordsTexts;

namespace {

// Combo data meaning "no role"; role items carry ECallRole indices 0 to kCallRoleCount-1, so -1
// never clashes with one.
constexpr int kNotUsed = -1;
// At most this many sample values per column, taken from the first peeked rows that reach that
// column.
constexpr int kSamples = 3;

// Escapes the text and cuts anything longer than 60 characters to its first 59 plus an ellipsis,
// so a 75-character header shows as 60 characters.
QString Shown(const std::string& utf8) {
    QString text =
        SafeText::Escaped(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return text.size() > 60 ? text.left(59) + QChar(0x2026) : text;
}

// The role a column has now: the mapping's, else its name's (kNotUsed for none).
int RoleNow(const std::string& name, const CCallColumnMapping& current) {
    // Both sides are compared through CallColumns::Key, so a mapping entry is found for a header
    // written differently as long as their keys agree.
    const std::string key = CallColumns::Key(name);
    for (const CCallColumnMapping::CEntry& entry : current.entries) {
        if (CallColumns::Key(entry.strColumn) == key) {
            return static_cast<int>(entry.eRole);
        }
    }
    // The header's own name is used only when RoleOfHeader matches with rank 0; any other rank, or
    // no match, leaves the column unused.
    ECallRole role = ECallRole::Start;
    int nRank = 0;
    return CallColumns::RoleOfHeader(name, &role, &nRank) && nRank == 0 ? static_cast<int>(role)
                                                                        : kNotUsed;
}

// True where any entry of roles equals any of the given roles; an empty roles vector gives false.
bool Has(const std::vector<int>& roles, std::initializer_list<ECallRole> any) {
    for (int r : roles) {
        for (ECallRole role : any) {
            if (r == static_cast<int>(role)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

namespace ColumnMappingDialog {

bool Ask(QWidget* pParent, const QString& strFile, const CCallRecordsPeek& peek,
         const CCallColumnMapping& current, ELanguage n, CCallColumnMapping* pMapping,
         EDateOrder* pOrder) {
    QDialog dialog(pParent);
    dialog.setObjectName(QStringLiteral("columnMapping"));
    dialog.setWindowTitle(Tr(kMappingTitle, n));
    auto* pIntro = new QLabel(Tr(kMappingIntro, n).arg(QuotedValue(FileName::Shown(strFile))));
    pIntro->setWordWrap(true);

    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(kMappingColumn, n))), 0, 0);
    pGrid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(kMappingRole, n))), 0, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(kMappingSample, n))), 0, 2);
    std::vector<QComboBox*> combos;
    // Row 0 holds the bold headings, so column c sits in grid row c + 1.
    for (size_t c = 0; c < peek.header.size(); ++c) {
        const int nRow = static_cast<int>(c) + 1;
        auto* pName = new QLabel(Shown(peek.header[c]));
        pName->setTextFormat(Qt::PlainText);
        auto* pCombo = new QComboBox;
        pCombo->setObjectName(QStringLiteral("role%1").arg(c));
        // The none item comes first with data kNotUsed, and each role item carries its ECallRole
        // index, so findData and currentData convert between combo item and role directly.
        pCombo->addItem(Tr(kMappingNone, n), kNotUsed);
        for (int r = 0; r < kCallRoleCount; ++r) {
            pCombo->addItem(Tr(kRoleNames[static_cast<size_t>(r)], n), r);
        }
        pCombo->setCurrentIndex(pCombo->findData(RoleNow(peek.header[c], current)));
        pCombo->setAccessibleName(Tr(kMappingRole, n) + QStringLiteral(": ") + pName->text());
        pName->setBuddy(pCombo);
        QStringList samples;
        // Rows shorter than the header are skipped, so a column can show fewer than three samples
        // or none.
        for (size_t r = 0; r < peek.rows.size() && samples.size() < kSamples; ++r) {
            if (c < peek.rows[r].size()) {
                samples << Shown(peek.rows[r][c]);
            }
        }
        auto* pSample = new QLabel(samples.join(QStringLiteral("  \u00b7  ")));
        pSample->setTextFormat(Qt::PlainText);
        pSample->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pGrid->addWidget(pName, nRow, 0);
        pGrid->addWidget(pCombo, nRow, 1);
        pGrid->addWidget(pSample, nRow, 2);
        combos.push_back(pCombo);
    }
    pGrid->setColumnStretch(2, 1);
    // The rows keep to the top whatever room the scroll area has, so that a pick that shows
    // or hides the line below moves none of them under the pointer.
    pGrid->setRowStretch(static_cast<int>(combos.size()) + 1, 1);
    auto* pInner = new QWidget;
    pInner->setLayout(pGrid);
    auto* pScroll = new QScrollArea;
    pScroll->setWidget(pInner);
    pScroll->setWidgetResizable(true);
    pScroll->setFrameShape(QFrame::NoFrame);

    auto* pMissing = new QLabel(Tr(kMappingNeedsStart, n));
    pMissing->setObjectName(QStringLiteral("mappingMissing"));
    pMissing->setWordWrap(true);
    // Keeping its size while hidden stops the layout from jumping when the warning appears or
    // disappears.
    QSizePolicy keepRoom = pMissing->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    pMissing->setSizePolicy(keepRoom);
    // The dates' order, for dates of two fields and the year.
    auto* pOrderBox = new QComboBox;
    pOrderBox->setObjectName(QStringLiteral("dateOrder"));
    for (size_t k = 0; k < kDateOrders.size(); ++k) {
        pOrderBox->addItem(Tr(kDateOrders[k], n), static_cast<int>(k));
    }
    // EDateOrder's value is taken as the combo index, which relies on kDateOrders being in
    // EDateOrder's order; item data k is turned back into an EDateOrder on acceptance.
    pOrderBox->setCurrentIndex(static_cast<int>(*pOrder));
    auto* pOrderLabel = new QLabel(Tr(kMappingDates, n));
    pOrderLabel->setBuddy(pOrderBox);
    auto* pOrderRow = new QHBoxLayout;
    pOrderRow->addWidget(pOrderLabel);
    pOrderRow->addWidget(pOrderBox, 1);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Reads every combo's role data in column order, so index c matches peek.header[c].
    auto roles = [&combos] {
        std::vector<int> out;
        for (QComboBox* pCombo : combos) {
            out.push_back(pCombo->currentData().toInt());
        }
        return out;
    };
    // A start and a length are what make a row a call.
    auto check = [&] {
        const std::vector<int> r = roles();
        const bool bEnough = Has(r, {ECallRole::Start, ECallRole::Date}) &&
                             Has(r, {ECallRole::Duration, ECallRole::Billed, ECallRole::End});
        // Finds a role picked by two columns; for example roles {Start, -1, Duration, Start} give
        // nTwice = Start, while repeated kNotUsed entries never count.
        int nTwice = kNotUsed;
        for (size_t i = 0; i < r.size() && nTwice == kNotUsed; ++i) {
            for (size_t j = i + 1; j < r.size(); ++j) {
                nTwice = r[i] != kNotUsed && r[i] == r[j] ? r[i] : nTwice;
            }
        }
        // A duplicate role takes over the warning's text from the missing-role text. The label
        // shows for either problem, and OK is enabled only when neither holds.
        pMissing->setText(
            nTwice != kNotUsed
                ? Tr(kMappingTwice, n).arg(Tr(kRoleNames[static_cast<size_t>(nTwice)], n))
                : Tr(kMappingNeedsStart, n));
        pMissing->setVisible(!bEnough || nTwice != kNotUsed);
        pButtons->button(QDialogButtonBox::Ok)->setEnabled(bEnough && nTwice == kNotUsed);
    };
    for (QComboBox* pCombo : combos) {
        QObject::connect(pCombo, &QComboBox::currentIndexChanged, &dialog, check);
    }
    // Run once before the dialog shows, so the seeded roles already set the warning and the OK
    // button.
    check();

    auto* pLayout = new QVBoxLayout(&dialog);
    pLayout->addWidget(pIntro);
    pLayout->addWidget(pScroll, 1);
    pLayout->addLayout(pOrderRow);
    pLayout->addWidget(pMissing);
    pLayout->addWidget(pButtons);
    // About 100 average characters wide, and 200 pixels plus 32 per column high, capped at 600;
    // for example, 5 columns give 360.
    dialog.resize(dialog.fontMetrics().averageCharWidth() * 100,
                  std::min(600, 200 + 32 * static_cast<int>(combos.size())));
    if (!combos.empty()) {
        combos.front()->setFocus();
    }
    // On cancel neither *pMapping nor *pOrder is touched.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Every column given a role, by its name as written.
    CCallColumnMapping mapping;
    const std::vector<int> r = roles();
    // Unused columns are left out, so the mapping holds only the columns that have a role.
    for (size_t c = 0; c < r.size(); ++c) {
        if (r[c] != kNotUsed) {
            mapping.entries.push_back({static_cast<ECallRole>(r[c]), peek.header[c]});
        }
    }
    *pMapping = mapping;
    *pOrder = static_cast<EDateOrder>(pOrderBox->currentData().toInt());
    return true;
}

} // namespace ColumnMappingDialog
