#pragma once

#include "io/LabelLanguage.h"

#include "ui/sizing/SizingFields.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CLimitedTextEdit;
class CSizingDocument;
struct CSizingRequest;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

// The sizing window's requirement tab: the form's numbers without the lists' caps, the
// external memory and the growth margin, the site and its notes, and who the sizing is for
// and by. It shows the sizing's request and changes it only through the window's edit (one
// undo step per edit, keystrokes in one field merged).
class CRequirementTab : public QWidget {
    Q_OBJECT

public:
    // edit(change, nMergeKey): the window's one way of changing the request.
    using FEdit = std::function<void(const std::function<void(CSizingRequest&)>&, int)>;
    CRequirementTab(CSizingDocument& document, FEdit edit, QWidget* pParent);

    // The captions the form gives (they follow its language and its model's trunk), and the
    // tab's own texts when language is another than before.
    void Retranslate(ELanguage language);
    // The request in the fields (after any change of the request).
    void ShowRequest();
    // The tab's controls in the order Tab visits them.
    std::vector<QWidget*> TabChain() const;
    // The external memory's caption as shown (without its colon), and one of its entries.
    QString MemoryCaption() const;
    QString MemoryText(int nIndex) const;

signals:
    // A text was cut at the limit a file keeps (nMax characters).
    void LimitReached(int nMax);

private:
    // One of the one-line texts of the request (SizingFields::CLineField) with its caption.
    struct CLine {
        const SizingFields::CLineField* pField = nullptr;
        QLabel* pLabel = nullptr;
        QLineEdit* pEdit = nullptr;
    };

    // The width of the widest caption column nColumn (0 or 1) may show in a language.
    int WidestCaption(int nColumn, ELanguage language) const;
    void BuildNumbers(QGridLayout* pGrid, int numberWidth);
    void BuildMargin(QGridLayout* pGrid);
    void BuildSiteAndNotes(QGridLayout* pGrid);
    void BuildWho(QGridLayout* pGrid);
    CLine MakeLine(const SizingFields::CLineField& field);
    void OnFieldEdited(int nIndex, int nValue);
    void OnMarginEdited(const QString& text);
    // A one-line text cut at the limit a file keeps.
    void OnLineEdited(const CLine& line);
    void OnNotesEdited();

    CSizingDocument& m_doc;
    FEdit m_edit;
    std::optional<ELanguage> m_language;

    // The number fields' captions, then the external memory's.
    std::array<QLabel*, SizingFields::kFieldCount + 1> m_captions{};
    std::array<QSpinBox*, SizingFields::kFieldCount> m_fields{};
    QComboBox* m_pMemory = nullptr;
    QLabel* m_pMarginLabel = nullptr;
    QComboBox* m_pMargin = nullptr;
    // The site, then who the sizing is for and by (SizingFields::kWhoFields' order).
    std::array<CLine, SizingFields::kWhoFields.size() + 1> m_lines{};
    QLabel* m_pNotesLabel = nullptr;
    CLimitedTextEdit* m_pNotes = nullptr;
};
