#pragma once

#include "core/ProjectSizing.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"
#include "model/Project.h"

#include <QString>
#include <QStringList>

#include <vector>

// A project's alternatives side by side, for the window's compare view, the report's page and
// the spreadsheet's sheet alike: per site its model, licences, link verdict and fullest
// budget, then each alternative's totals and price. Every figure is the one result per site
// (SizeProject), said as the project's own table says it.

struct CCompareAlternative {
    QString strName;
    CProject project;
    bool bSold = false;
};

struct CCompareCell {
    QString text;
    bool bDiffers = false; // not what the first alternative has
};

struct CCompareRow {
    QString label;                   // "Lima: model", "Totals", "Price"
    std::vector<CCompareCell> cells; // one per alternative
    bool bPrice = false;             // each alternative's total, in quotes[] as a figure
};

struct CCompareContent {
    QString title;
    QStringList headers; // the label's column, then each alternative ("+3 years (sold)")
    std::vector<CCompareRow> rows;
    QString legend;                    // how a difference is marked
    std::vector<CProjectQuote> quotes; // each alternative's, where a price list is given
};

// A difference is marked in the text, not by colour alone.
QString DifferenceMark(int nLanguage);

// pList: the price list the alternatives are priced with, or none.
CCompareContent CompareContent(const std::vector<CCompareAlternative>& alternatives,
                               const CPriceList* pList, const CQuoteTerms& terms, int nLanguage);
