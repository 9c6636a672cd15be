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
// every edit: an alternative not edited since is not sized again, and in one edited only the
// sites whose request or role changed and the hub are, as SizeProject would size them.
class CCompareSizings {
public:
    // What a comparison says of one site: its label, each aspect's row label and the cells of
    // its row of the project's table.
    struct CSiteWords {
        QString label;
        QStringList aspects;
        QStringList cells;
    };

    const CProjectSizing& Sized(size_t nAlternative, const CProject& project);
    // The words kept for site i of the alternative last sized, none where the site was sized
    // again or the language changed since they were made.
    std::optional<CSiteWords>& Words(size_t nAlternative, size_t nSite, ELanguage language);

private:
    struct CKept {
        CProject project;
        CProjectSizing sizing;
        ELanguage language = Labels::kEnglish;
        std::vector<std::optional<CSiteWords>> words; // per site
    };
    // A deque: growing it keeps the sizings and words handed out before in place.
    std::deque<std::optional<CKept>> m_sized;
};

// pList: the price list the alternatives are priced with, or none. pSizings: the sizings kept
// from the last comparison, or none (every alternative is sized).
CCompareContent CompareContent(const std::vector<CCompareAlternative>& alternatives,
                               const CPriceList* pList, const CQuoteTerms& terms,
                               ELanguage language, CCompareSizings* pSizings = nullptr);
