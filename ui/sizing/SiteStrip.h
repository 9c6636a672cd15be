#pragma once

#include "core/ProjectSizing.h"
#include "core/ProjectState.h"

#include <QWidget>

#include <string>
#include <vector>

class CSizingDocument;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The project's sites above the sizing window's tabs: which site the form shows (each with
// its role, model and link), and adding, duplicating, removing, moving a site, making it the
// hub and a branch's breakout at the hub. Every change goes through the form as one undoable
// step (CFormPort::ShowProject).
class CSiteStrip : public QWidget {
    Q_OBJECT

public:
    CSiteStrip(CSizingDocument& document, QWidget* pParent);

    void Retranslate();
    // The sites as the project is now, with what each is sold.
    void Show(const CProjectSizing& sizing);
    std::vector<QWidget*> TabChain() const;

    QComboBox* Sites() const { return m_pSites; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* DuplicateButton() const { return m_pDuplicate; }
    QPushButton* RemoveButton() const { return m_pRemove; }
    QCheckBox* HubBox() const { return m_pHub; }
    // The site's role, which the project tab lays out beside its totals.
    QWidget* RoleRow() const { return m_pRoleRow; }
    QDoubleSpinBox* Breakout() const { return m_pBreakout; }

    void Choose(int nSite);
    void Add();
    void Duplicate();
    void Remove();
    void Move(int nBy);
    void SetHub(bool bHub);
    void SetBreakout(double dPercent);

private:
    // What a site's entry is worded from, as it was last worded.
    struct CShownSite {
        std::string strName; // as typed: none for "Site 2"
        CSiteRole role;
        bool bSized = false;
        CSiteBill bill;
    };

    void ShowProject(const CProjectState& next);

    CSizingDocument& m_doc;
    QLabel* m_pLabel = nullptr;
    QComboBox* m_pSites = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDuplicate = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    QCheckBox* m_pHub = nullptr;
    QLabel* m_pBreakoutLabel = nullptr;
    QDoubleSpinBox* m_pBreakout = nullptr;
    QWidget* m_pRoleRow = nullptr;
    CProjectSizing m_sizing;
    std::vector<CShownSite> m_shown;
    ELanguage m_nShownLanguage = Labels::kEnglish;
    bool m_bShownHubbed = false;
};
