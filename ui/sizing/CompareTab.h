#pragma once

#include "core/AlternativesCompare.h"

#include <QWidget>

#include <vector>

class CCompareTable;
class CQuoteTab;
class CSizingDocument;
class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class CDecimalSpinBox;

// The sizing window's compare tab: the project's alternatives (each a whole copy of its sites,
// edited on its own when shown), a copy or a growth shortcut to add one, the one sold, and
// every alternative side by side as core/AlternativesCompare says it, priced with the quote
// tab's list where one is loaded.
class CCompareTab : public QWidget {
    Q_OBJECT

public:
    CCompareTab(CSizingDocument& document, const CQuoteTab& quote, QWidget* pParent);

    void Retranslate();
    // The project changed: refreshed now where the tab is seen, else when it is shown.
    void Show();
    std::vector<QWidget*> TabChain() const;

    QComboBox* Shown() const { return m_pShown; }
    CCompareTable* Table() const { return m_pTable; }
    QPushButton* Grow() const { return m_pGrow; }
    QCheckBox* Sold() const { return m_pSold; }

signals:
    void Told(const QString& text);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void Refresh();
    void FillTable();
    void SwitchTo(int nAlternative);
    void AddCopy();
    void AddGrowth();
    void RemoveShown();
    void Rename();
    void SetSold(bool bSold);

    CSizingDocument& m_doc;
    const CQuoteTab& m_quote;
    // The alternatives not edited since the last comparison are not sized again.
    CCompareSizings m_sizings;
    QLabel* m_pShownLabel = nullptr;
    QComboBox* m_pShown = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
    QPushButton* m_pCopy = nullptr;
    QPushButton* m_pRemove = nullptr;
    QCheckBox* m_pSold = nullptr;
    QLabel* m_pYearsLabel = nullptr;
    QSpinBox* m_pYears = nullptr;
    QLabel* m_pPerYearLabel = nullptr;
    CDecimalSpinBox* m_pPerYear = nullptr;
    QPushButton* m_pGrow = nullptr;
    QLabel* m_pNote = nullptr;
    CCompareTable* m_pTable = nullptr;
    QLabel* m_pLegend = nullptr;
    bool m_bStale = true;
};
