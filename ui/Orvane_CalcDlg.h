#pragma once

#include "model/CapacityModel.h"
#include "model/LoweredChoices.h"
#include "model/Requirement.h"
#include "toolkit/Form.h"
#include "ui/Explanations.h"
#include "ui/form/SizingTarget.h"

#include <QBrush>
#include <QIcon>
#include <QString>

#include <map>
#include <vector>

class CReportEntries;

// The calculator's main form. It shows the model's whole state, turns each user pick into
// SetCurSel on the model's list followed by that list's event, and holds the label texts.
// It computes nothing itself.
class COrvane_CalcDlg : public CForm, public CFormLink {
    Q_OBJECT

public:
    // The button and the system-menu commands that reach the model comparison and the
    // summary (commands keep the low four bits clear, below the standard ones).
    static constexpr int kCompareButtonId = 1080;
    static constexpr unsigned kCompareCommand = 0x0020;
    static constexpr unsigned kCopySummaryCommand = 0x0030;

    explicit COrvane_CalcDlg(QWidget* pParent = nullptr);

    // CFormLink: the model's requests.
    bool UpdateData(bool bSaveAndValidate) override { return CForm::UpdateData(bSaveAndValidate); }
    void OnLanguageChanged() override;

    QIcon OnQueryDragIcon() const override;

    const CCapacityModel& Model() const { return m_model; }
    const std::map<int, QString>& LabelTexts() const { return m_strLabels; }

    // The nine models side by side for the current mix (a modal window that changes
    // nothing; "Use this model" then picks the model as the user would).
    void OpenCompareModels();
    // The sizing summary onto the clipboard, as plain text and as an HTML table.
    void CopySummary();
    // Brings target to the form through the user's own picks, in an order in which no pick
    // lowers what the target still wants; returns what the lists could not take.
    std::vector<CNotTaken> ApplySizing(const CSizingTarget& target);

    // The customer's requirement beside the form's choices (the sizing window edits it, a
    // sizing file keeps it). Setting it changes no choice of the form.
    const CSizingRequest& Request() const { return m_request; }
    void SetRequest(const CSizingRequest& request);

signals:
    void RequestChanged();

public:
protected:
    bool OnInitDialog() override;
    void DoDataExchange(CExchange& ex) override;
    void OnPick(int nId) override;
    void OnClicked(int nId) override;
    QBrush OnCtlColor(CCtlColor& dc, QWidget* pControl, ControlKind kind) override;
    void OnSysCommand(unsigned nID, intptr_t lParam) override;
    void OnPaint(QPainter& painter) override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void UpdateAccessibleNames();
    // Shows why each list and capacity field reads as it does, and on the list just picked
    // what the pick lowered. Runs once after each user action, not on every exchange.
    void RefreshExplanations();
    // CompareEntry.cpp: the button, menu entries and shortcuts, and their texts.
    void AddCompareEntries();
    void UpdateCompareTexts();
    bool OnCompareCommand(unsigned nID);
    int LabelLanguage() const;

    CCapacityModel m_model;
    std::map<int, QString> m_strLabels;
    QIcon m_hIcon;
    QBrush m_brushBtnFace;
    Explain::CExplanationCache m_explanations;
    // What the last user action lowered, and the control it was made in.
    std::vector<CLoweredChoice> m_lowered;
    int m_nLoweredBy = 0;
    CSizingRequest m_request;
    // Print and Export PDF (ui/report/ReportEntries.cpp); a child of the form.
    CReportEntries* m_pReport = nullptr;
};
