#pragma once

#include "model/CapacityModel.h"
#include "ui/CompareRows.h"

#include <QDialog>
#include <QString>

#include <map>

class QLabel;
class QPushButton;
class QTableWidget;

// The nine models side by side for the form's current mix: their capacities, whether and
// with which keys each carries the mix, what it lacks, and what switching to it now would
// lower. It reads a copy of nothing but the state it is given and changes nothing; "Use this
// model" only ends it with the row the form is then to pick as the user would.
class CModelCompareDlg : public QDialog {
    Q_OBJECT

public:
    CModelCompareDlg(const CCapacityModel& model, const std::map<int, QString>& labels,
                     int nLanguage, QWidget* pParent = nullptr);

    // The model row "Use this model" chose; -1 when the window was closed otherwise.
    int ChosenModel() const { return m_nChosen; }
    QTableWidget* Table() const { return m_pTable; }
    const CCompareTable& Comparison() const { return m_table; }
    // The size that shows every row and column without scrolling.
    QSize WholeTableSize() const;

    // The summary of the sizing with the comparison, onto the clipboard.
    void CopySummary();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void Fill();
    void UseSelectedModel();

    const CCapacityModel& m_model;
    const std::map<int, QString>& m_labels;
    int m_nLanguage;
    CCompareTable m_table;
    int m_nChosen = -1;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pUse = nullptr;
};
