#pragma once

#include "io/LabelLanguage.h"

#include "core/ProjectSizing.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"
#include "model/Project.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <utility>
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
QString DifferenceMark(ELanguage language);

// Each alternative's sizing kept from the last comparison, for a view that compares again at
// every edit: an alternative not edited since is not sized again.
class CCompareSizings {
public:
    const CProjectSizing& Sized(size_t nAlternative, const CProject& project);

private:
    // A deque: growing it keeps the sizings handed out before in place.
    std::deque<std::optional<std::pair<CProject, CProjectSizing>>> m_sized;
};

// pList: the price list the alternatives are priced with, or none. pSizings: the sizings kept
// from the last comparison, or none (every alternative is sized).
CCompareContent CompareContent(const std::vector<CCompareAlternative>& alternatives,
                               const CPriceList* pList, const CQuoteTerms& terms,
                               ELanguage language, CCompareSizings* pSizings = nullptr);
