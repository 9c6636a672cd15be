#pragma once

#include "core/ProjectSizing.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <QWidget>

#include <vector>

class CDecimalSpinBox;
class CSizingDocument;
class QLabel;
class QPushButton;
class QTableWidget;

// The sizing window's quote tab: the project's bill priced from the reseller's price list (a
// CSV file loaded here), a line an item with its quantity, unit price and amount, then the
// subtotal, the discount and tax the user sets, and the total, worded as every other output
// words them (core/QuoteWords).
class CQuoteTab : public QWidget {
    Q_OBJECT

public:
    CQuoteTab(CSizingDocument& document, QWidget* pParent);

    void Retranslate();
    void Show(const CProjectSizing& sizing);
    std::vector<QWidget*> TabChain() const;
    // The price list of path: the quote priced from it, its problems said (file dialog first).
    void LoadPriceList();
    bool LoadPriceListFrom(const QString& path);

    QTableWidget* Table() const { return m_pTable; }
    QLabel* Totals() const { return m_pTotals; }
    CDecimalSpinBox* Discount() const { return m_pDiscount; }
    CDecimalSpinBox* Tax() const { return m_pTax; }
    // The list loaded (none yet: nullptr) and the terms set, for the alternatives' prices.
    const CPriceList* PriceList() const { return m_bList ? &m_list : nullptr; }
    CQuoteTerms Terms() const;

private:
    void Refresh();

    CSizingDocument& m_doc;
    QPushButton* m_pLoad = nullptr;
    QLabel* m_pList = nullptr;
    QLabel* m_pDiscountLabel = nullptr;
    CDecimalSpinBox* m_pDiscount = nullptr;
    QLabel* m_pTaxLabel = nullptr;
    CDecimalSpinBox* m_pTax = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pTotals = nullptr;
    CProjectSizing m_sizing;
    CPriceList m_list;
    bool m_bList = false;
    QString m_strListName;
    int m_nProblems = 0;
    QString m_strFirstProblem;
};
