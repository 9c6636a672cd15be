/*
 * Builds and runs the requirement tab. The grid puts the form's mix numbers in two columns of six
 * spin boxes, with the external memory and the margin below the second column, the who lines to
 * the right, and the site with its notes in a row beneath. Every user change goes through m_edit
 * with a merge key for its field, so keystrokes in one field merge into one undo step. ShowRequest
 * writes the request back into the controls and blocks the signals that would turn that into a new
 * edit. Retranslate takes the form's captions on every call, but sets the tab's own texts and
 * column widths only when the language changes.
 */
#include "ui/sizing/RequirementTab.h"

#include "core/FormPort.h"
#include "core/SizingDocument.h"
#include "io/SiteFieldTexts.h"
#include "io/SizingLimits.h"
#include "toolkit/LimitedTextEdit.h"
#include "ui/sizing/SizingTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <utility>
#include <vector>

using namespace SizingFields;
using namespace SizingTexts;

CRequirementTab::CRequirementTab(CSizingDocument& document, FEdit edit, QWidget* pParent)
    : QWidget(pParent), m_doc(document), m_edit(std::move(edit)) {
    setObjectName(QStringLiteral("requirementTab"));
    auto* pGrid = new QGridLayout(this);
    pGrid->setVerticalSpacing(3);
    // Columns 0 to 3 are caption, field, caption, field for the two number columns; column 4 is a
    // gap; 5 and 6 hold the who lines. BuildSiteAndNotes must run before BuildWho because it fills
    // m_lines[0], and the notes take their height from it.
    BuildNumbers(pGrid, NumberWidth(*this));
    BuildMargin(pGrid);
    BuildSiteAndNotes(pGrid);
    BuildWho(pGrid);
    // A gap between the numbers and the names; the names take what width is left.
    pGrid->setColumnMinimumWidth(4, fontMetrics().averageCharWidth() * 2);
    pGrid->setColumnStretch(6, 1);
}

// Column 0 covers fields 0 to 5, and column 1 covers fields 6 up to kFieldCount or 12, whichever
// is smaller, plus the memory list. Each caption any model gives is measured, so the result
// depends on the language and not on the current model.
int CRequirementTab::WidestCaption(int nColumn, ELanguage language) const {
    // The lists whose captions the column shows: the first six fields, or the rest and the
    // memory.
    std::vector<ChoiceListMember> lists;
    for (int i = nColumn * 6; i < std::min(kFieldCount, nColumn * 6 + 6); ++i) {
        lists.push_back(ListOfMixNumber(kMixFields[static_cast<size_t>(i)].value));
    }
    if (nColumn == 1) {
        lists.push_back(kMemoryList);
    }
    int nWidest = 0;
    if (m_doc.Form() == nullptr) {
        return nWidest; // no form, no captions
    }
    // The probe is parented to the tab so it measures with the tab's font and style. It stays
    // hidden and is destroyed on return; const_cast is needed only because this method is const.
    QLabel probe(const_cast<CRequirementTab*>(this));
    probe.hide();
    for (ChoiceListMember list : lists) {
        for (QString text : m_doc.Form()->CaptionsOfAnyModel(list, language)) {
            text.replace(u'\n', u' ');
            // Measured as a caption lays it out (its access key unmarked).
            probe.setText(text + u':');
            nWidest = std::max(nWidest, probe.sizeHint().width());
        }
    }
    return nWidest;
}

// Field i goes to row i % 6 and to column pair (i / 6) * 2. For example, i = 7 lands on row 1,
// with its caption in column 2 and its spin box in column 3. The memory and the margin take rows 4
// and 5 of that second pair.
void CRequirementTab::BuildNumbers(QGridLayout* pGrid, int numberWidth) {
    // The form's lists' numbers, without the lists' caps: two columns of six rows.
    for (int i = 0; i < kFieldCount; ++i) {
        auto* pCaption = new QLabel(this);
        auto* pField = new QSpinBox(this);
        pField->setObjectName(QStringLiteral("requirement.") +
                              QLatin1String(kMixFields[static_cast<size_t>(i)].name));
        pField->setRange(0, kRequirementMax);
        pField->setAccelerated(true);
        pField->setFixedWidth(numberWidth);
        pCaption->setBuddy(pField);
        m_captions[static_cast<size_t>(i)] = pCaption;
        m_fields[static_cast<size_t>(i)] = pField;
        pGrid->addWidget(pCaption, i % 6, (i / 6) * 2);
        pGrid->addWidget(pField, i % 6, (i / 6) * 2 + 1);
        // The lambda keeps i so OnFieldEdited knows which mix member to change. valueChanged fires
        // on each step or typed digit, and these edits merge under the field's key.
        connect(pField, &QSpinBox::valueChanged, this, [this, i](int n) { OnFieldEdited(i, n); });
    }
    auto* pMemoryCaption = new QLabel(this);
    m_pMemory = new QComboBox(this);
    m_pMemory->setObjectName(QStringLiteral("requirement.external_memory"));
    // Items are added in the list's own order, so a combo index is the list index stored in
    // nExternalMemoryIndex.
    const CChoiceList& memory = m_doc.Model().*kMemoryList;
    for (int32_t i = 0; i < memory.GetCount(); ++i) {
        m_pMemory->addItem(QString::fromStdString(memory.GetText(i)));
    }
    pMemoryCaption->setBuddy(m_pMemory);
    m_captions[kFieldCount] = pMemoryCaption;
    pGrid->addWidget(pMemoryCaption, 4, 2);
    pGrid->addWidget(m_pMemory, 4, 3);
    // activated fires only on a user choice, not on setCurrentIndex, so ShowRequest's updates
    // never come back here as edits.
    connect(m_pMemory, &QComboBox::activated, this, [this](int n) {
        m_edit([n](CSizingRequest& r) { r.requirement.nExternalMemoryIndex = n; }, kMergeMemory);
    });
}

// The margin combo is editable but never gains items: NoInsert keeps the preset list fixed. The
// validator accepts up to four digits with optional spaces and a trailing "%". For example, " 25
// %" passes, while "25.5" and "-3" are rejected as typed.
void CRequirementTab::BuildMargin(QGridLayout* pGrid) {
    m_pMarginLabel = new QLabel(this);
    m_pMargin = new QComboBox(this);
    m_pMargin->setObjectName(QStringLiteral("margin"));
    m_pMargin->setEditable(true);
    m_pMargin->setInsertPolicy(QComboBox::NoInsert);
    for (int n : kMarginPresets) {
        m_pMargin->addItem(MarginText(n));
    }
    m_pMargin->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{0,4}\\s*%?\\s*")), m_pMargin));
    m_pMarginLabel->setBuddy(m_pMargin);
    pGrid->addWidget(m_pMarginLabel, 5, 2);
    pGrid->addWidget(m_pMargin, 5, 3);
    // currentTextChanged also fires on programmatic changes, so ShowRequest blocks it while it
    // sets the text.
    connect(m_pMargin, &QComboBox::currentTextChanged, this, &CRequirementTab::OnMarginEdited);
}

void CRequirementTab::BuildSiteAndNotes(QGridLayout* pGrid) {
    m_lines[0] = MakeLine(kSiteField);
    m_pNotesLabel = new QLabel(this);
    m_pNotes = new CLimitedTextEdit(this);
    m_pNotes->SetMaxCharacters(kNotesMaxChars);
    connect(m_pNotes, &CLimitedTextEdit::LimitReached, this,
            [this] { emit LimitReached(kNotesMaxChars); });
    m_pNotes->setObjectName(QLatin1String(SiteField(ESiteField::Notes).name));
    m_pNotes->setTabChangesFocus(true);
    // One line in sight, like the site beside it; longer notes scroll with the cursor.
    m_pNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // m_lines[0] must already exist, because the notes take the site line's height.
    m_pNotes->setFixedHeight(m_lines[0].pEdit->sizeHint().height());
    m_pNotesLabel->setBuddy(m_pNotes);
    connect(m_pNotes, &QPlainTextEdit::textChanged, this, &CRequirementTab::OnNotesEdited);
    auto* pSiteRow = new QHBoxLayout;
    pSiteRow->addWidget(m_lines[0].pLabel);
    pSiteRow->addWidget(m_lines[0].pEdit, 1);
    pSiteRow->addWidget(m_pNotesLabel);
    pSiteRow->addWidget(m_pNotes, 2);
    // Below the numbers' six rows and the texts beside them.
    pGrid->addLayout(pSiteRow, std::max(6, static_cast<int>(kWhoFields.size())), 0, 1, 7);
}

void CRequirementTab::BuildWho(QGridLayout* pGrid) {
    // In the free space right of the numbers, so the window grows no taller on a small screen.
    for (size_t i = 0; i < kWhoFields.size(); ++i) {
        // m_lines[0] is the site, so who field i is stored at i + 1 and placed on row i, in
        // columns 5 and 6.
        const CLine line = m_lines[i + 1] = MakeLine(kWhoFields[i]);
        pGrid->addWidget(line.pLabel, static_cast<int>(i), 5);
        pGrid->addWidget(line.pEdit, static_cast<int>(i), 6);
    }
}

CRequirementTab::CLine CRequirementTab::MakeLine(const CLineField& field) {
    CLine line{&field, new QLabel(this), new QLineEdit(this)};
    line.pEdit->setObjectName(QString::fromLatin1(field.name));
    line.pLabel->setBuddy(line.pEdit);
    // The lambda copies line, which holds only pointers, so it stays valid after MakeLine returns.
    // textEdited fires only on user edits, not on setText.
    connect(line.pEdit, &QLineEdit::textEdited, this, [this, line] { OnLineEdited(line); });
    return line;
}

std::vector<QWidget*> CRequirementTab::TabChain() const {
    // The numbers as they read, then the memory, the margin, the site, its notes and who.
    std::vector<QWidget*> chain(m_fields.begin(), m_fields.end());
    chain.push_back(m_pMemory);
    chain.push_back(m_pMargin);
    chain.push_back(m_lines[0].pEdit);
    chain.push_back(m_pNotes);
    for (size_t i = 1; i < m_lines.size(); ++i) {
        chain.push_back(m_lines[i].pEdit);
    }
    return chain;
}

void CRequirementTab::Retranslate(ELanguage language) {
    // The form's captions may hold line breaks; they are joined into one line for a single-line
    // label.
    auto caption = [this](CChoiceList CCapacityModel::*list) {
        QString text = m_doc.Form() != nullptr ? m_doc.Form()->Caption(list) : QString();
        return text.replace(u'\n', u' ');
    };
    // The form's own captions, which follow its language and its model's trunk.
    for (int i = 0; i <= kFieldCount; ++i) {
        const QString text =
            caption(i < kFieldCount ? ListOfMixNumber(kMixFields[static_cast<size_t>(i)].value)
                                    : kMemoryList);
        SetText(m_captions[static_cast<size_t>(i)], text + u':');
        QWidget* pField =
            i < kFieldCount ? static_cast<QWidget*>(m_fields[static_cast<size_t>(i)]) : m_pMemory;
        if (pField->accessibleName() != text) {
            pField->setAccessibleName(text);
        }
    }
    // m_language starts empty, so the first call always passes here and sets everything.
    if (language == m_language) {
        return;
    }
    const ELanguage n = language;
    m_language = n;
    // The captions' columns as wide as their widest text for any model in this language, so
    // that no field moves when the form's model changes its captions.
    if (auto* pGrid = qobject_cast<QGridLayout*>(layout())) {
        for (int nColumn : {0, 1}) {
            // Only columns 0 and 2 hold captions; columns 1 and 3 are the fields.
            pGrid->setColumnMinimumWidth(nColumn * 2, WidestCaption(nColumn, n));
        }
    }
    const CBilingualText& notes = SiteFieldTexts(ESiteField::Notes).caption;
    m_pNotesLabel->setText(Tr(notes, n));
    m_pMarginLabel->setText(Tr(kMargin, n));
    m_pMargin->setToolTip(Tr(kMarginHint, n));
    m_pNotes->setAccessibleName(SpokenName(notes, n));
    for (const CLine& line : m_lines) {
        const CBilingualText& caption = SiteFieldTexts(line.pField->field).caption;
        line.pLabel->setText(Tr(caption, n));
        line.pEdit->setAccessibleName(SpokenName(caption, n));
    }
}

QString CRequirementTab::MemoryCaption() const {
    // Drops the ":" that Retranslate appends to every caption.
    return m_captions[kFieldCount]->text().chopped(1);
}

QString CRequirementTab::MemoryText(int nIndex) const {
    return m_pMemory->itemText(nIndex);
}

void CRequirementTab::OnFieldEdited(int nIndex, int nValue) {
    m_edit(
        [nIndex, nValue](CSizingRequest& r) {
            const auto value = kMixFields[static_cast<size_t>(nIndex)].value;
            r.requirement.*value = nValue;
            // A number typed over derived calls is the user's from now on.
            if (value == &CMix::nTrunkCalls) {
                r.eTrunkCallsFrom = ECallSource::Typed;
            } else if (value == &CMix::nWanCalls) {
                r.eWanCallsFrom = ECallSource::Typed;
            }
        },
        kMergeFirstField + nIndex);
}

// Strips "%" and surrounding spaces before parsing. For example, "15 %" gives 15 and an edit,
// while "" or "%" fails to parse and is ignored. Values beyond kMarginMaxPercent, which the
// four-digit validator still allows, are clamped.
void CRequirementTab::OnMarginEdited(const QString& text) {
    QString digits = text;
    digits.remove(u'%');
    bool bOk = false;
    const int n = digits.trimmed().toInt(&bOk);
    if (!bOk) {
        return; // an empty or partial entry waits for the next keystroke
    }
    const int32_t margin = std::clamp<int32_t>(n, 0, kMarginMaxPercent);
    m_edit([margin](CSizingRequest& r) { r.nMarginPercent = margin; }, kMergeMargin);
}

void CRequirementTab::OnLineEdited(const CLine& line) {
    QLineEdit* pField = line.pEdit;
    const CSiteField& field = SiteField(line.pField->field);
    QString text = pField->text();
    // Lengths are counted with CLimitedTextEdit::Characters, the same measure Cut uses, so the cut
    // text never exceeds field.nMaxChars.
    const bool bCut = CLimitedTextEdit::Characters(text) > field.nMaxChars;
    if (bCut) {
        // A paste past the limit: what fits stays, and the user is told.
        text = CLimitedTextEdit::Cut(text, field.nMaxChars);
        // The cursor keeps its place, or goes to the new end if the cut removed that place.
        // setText does not emit textEdited, so this does not re-enter.
        const int nCursor = std::min<int>(pField->cursorPosition(), static_cast<int>(text.size()));
        pField->setText(text);
        pField->setCursorPosition(nCursor);
    }
    const std::string value = text.toStdString();
    std::string CSizingRequest::*member = field.text;
    m_edit([&value, member](CSizingRequest& r) { r.*member = value; }, line.pField->nMergeKey);
    if (bCut) {
        emit LimitReached(field.nMaxChars); // after the edit, which clears the status
    }
}

void CRequirementTab::OnNotesEdited() {
    QString notes = m_pNotes->toPlainText();
    const bool bCut = CLimitedTextEdit::Characters(notes) > kNotesMaxChars;
    if (bCut) {
        notes = CLimitedTextEdit::Cut(notes, kNotesMaxChars);
        // The blocker keeps setPlainText from firing textChanged and running this method again on
        // the cut text.
        const QSignalBlocker blocker(m_pNotes);
        m_pNotes->setPlainText(notes);
        m_pNotes->moveCursor(QTextCursor::End);
    }
    const std::string text = notes.toStdString();
    m_edit([&text](CSizingRequest& r) { r.strNotes = text; }, MergeKeyOf(ESiteField::Notes));
    if (bCut) {
        emit LimitReached(kNotesMaxChars); // after the edit, which clears the status
    }
}

// Each control is set only where it differs, so an unchanged field keeps its cursor and selection
// while the user types.
void CRequirementTab::ShowRequest() {
    const CSizingRequest& r = m_doc.Request();
    for (int i = 0; i < kFieldCount; ++i) {
        QSpinBox* pField = m_fields[static_cast<size_t>(i)];
        const int value =
            static_cast<int>(r.requirement.*(kMixFields[static_cast<size_t>(i)].value));
        if (pField->value() != value) {
            const QSignalBlocker blocker(pField);
            pField->setValue(value);
        }
    }
    if (m_pMemory->currentIndex() != r.requirement.nExternalMemoryIndex) {
        const QSignalBlocker blocker(m_pMemory);
        m_pMemory->setCurrentIndex(r.requirement.nExternalMemoryIndex);
    }
    // The margin's text is left alone while it means the same (the user may be typing).
    QString digits = m_pMargin->currentText();
    digits.remove(u'%');
    bool bOk = false;
    // The margin is rewritten when its text parses to another value or does not parse at all. For
    // example, typed "15" with a request of 15 stays as it is; with a request of 20 it becomes
    // MarginText(20), selecting the preset if one matches.
    if (digits.trimmed().toInt(&bOk) != r.nMarginPercent || !bOk) {
        const QSignalBlocker blocker(m_pMargin);
        const int preset = m_pMargin->findText(MarginText(r.nMarginPercent));
        if (preset >= 0) {
            m_pMargin->setCurrentIndex(preset);
        }
        m_pMargin->setEditText(MarginText(r.nMarginPercent));
    }
    // No blocker is needed here: setText does not emit textEdited, the only signal connected to
    // these lines.
    for (const CLine& line : m_lines) {
        const QString value = QString::fromStdString(r.*SiteField(line.pField->field).text);
        if (line.pEdit->text() != value) {
            line.pEdit->setText(value);
        }
    }
    const QString notes = QString::fromStdString(r.strNotes);
    if (m_pNotes->toPlainText() != notes) {
        const QSignalBlocker blocker(m_pNotes);
        m_pNotes->setPlainText(notes);
    }
}
