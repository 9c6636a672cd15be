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
    // The kept prices read again from the list's file: one undo step; a file that is missing
    // or has a wrong row is told, and the kept prices stay.
    bool RefreshPrices();

    // The project's quote as shown, with the prices it used; nullptr while it has none.
    const CProjectQuote* Quote() const;
    const CPriceList* PriceList() const;

    QTableWidget* Table() const { return m_pTable; }
    QLabel* Totals() const { return m_pTotals; }
    CDecimalSpinBox* Discount() const { return m_pDiscount; }
    CDecimalSpinBox* Tax() const { return m_pTax; }
    // The terms set, for the alternatives' prices.
    CQuoteTerms Terms() const;

private:
    void Refresh();
    // The terms' boxes as the project's quote says (an undo, another file).
    void ShowTerms();
    void EditTerms();
    CQuoteTerms TermsShown() const;
    // The list of path read whole; false with the first problem said in *pProblem.
    bool ReadList(const QString& path, CPriceList* pList, QString* pProblem, int* pCount) const;

    CSizingDocument& m_doc;
    QPushButton* m_pLoad = nullptr;
    QPushButton* m_pRefresh = nullptr;
    QLabel* m_pList = nullptr;
    QLabel* m_pDiscountLabel = nullptr;
    CDecimalSpinBox* m_pDiscount = nullptr;
    QLabel* m_pTaxLabel = nullptr;
    CDecimalSpinBox* m_pTax = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pTotals = nullptr;
    CProjectSizing m_sizing;
    CProjectQuote m_quote;
    int m_nProblems = 0; // the rows the last list loaded left out
    QString m_strFirstProblem;
};
