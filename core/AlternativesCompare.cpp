#include "core/AlternativesCompare.h"

#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "core/QuoteWords.h"
#include "io/BilingualTextQt.h"
#include "io/SafeTextQt.h"

#include <algorithm>

namespace {

const CBilingualText kTitle = {"Alternatives side by side", "Alternativas lado a lado"};
const CBilingualText kWhat = {"Compared", "Comparado"};
const CBilingualText kSiteAspect = {"%1: %2", "%1: %2"};
const CBilingualText kSiteN = {"Site %1", "Sitio %1"};
const CBilingualText kNoSite = {"no such site", "sin este sitio"};
const CBilingualText kTotals = {"Totals", "Totales"};
const CBilingualText kPrice = {"Price", "Precio"};
const CBilingualText kSold = {"%1 (sold)", "%1 (vendida)"};
const CBilingualText kMark = {"≠", "≠"};
const CBilingualText kLegend = {"≠ differs from the first alternative",
                                "≠ difiere de la primera alternativa"};

// The columns of the project's table that compare: model, licences, link, fullest budget.
constexpr int kAspects[] = {ProjectContentTexts::kModelColumn, ProjectContentTexts::kLicencesColumn,
                            ProjectContentTexts::kLinkColumn, ProjectContentTexts::kFullestColumn};

struct CSized {
    CProjectSizing sizing;
    std::vector<QString> siteNames;
};

QString SiteLabel(const CProjectSite& site, size_t nIndex, int nLanguage) {
    return site.request.strSite.empty()
               ? Tr(kSiteN, nLanguage).arg(nIndex + 1)
               : SafeText::Escaped(QString::fromStdString(site.request.strSite));
}

// Each cell against the first alternative's.
void MarkDifferences(CCompareRow& row, int nLanguage) {
    for (size_t i = 1; i < row.cells.size(); ++i) {
        CCompareCell& cell = row.cells[i];
        cell.bDiffers = cell.text != row.cells.front().text;
        if (cell.bDiffers) {
            cell.text = Tr(kMark, nLanguage) + u' ' + cell.text;
        }
    }
}

} // namespace

QString DifferenceMark(int nLanguage) {
    return Tr(kMark, nLanguage);
}

CCompareContent CompareContent(const std::vector<CCompareAlternative>& alternatives,
                               const CPriceList* pList, const CQuoteTerms& terms, int nLanguage) {
    CCompareContent c;
    c.title = Tr(kTitle, nLanguage);
    c.legend = Tr(kLegend, nLanguage);
    c.headers << Tr(kWhat, nLanguage);
    std::vector<CSized> sized;
    std::vector<QString> siteOrder; // sites by name, in their first appearance's order
    for (const CCompareAlternative& alternative : alternatives) {
        const QString name = SafeText::Escaped(alternative.strName);
        c.headers << (alternative.bSold ? Tr(kSold, nLanguage).arg(name) : name);
        CSized one{SizeProject(alternative.project), {}};
        for (size_t i = 0; i < alternative.project.sites.size(); ++i) {
            one.siteNames.push_back(SiteLabel(alternative.project.sites[i], i, nLanguage));
            if (std::find(siteOrder.begin(), siteOrder.end(), one.siteNames.back()) ==
                siteOrder.end()) {
                siteOrder.push_back(one.siteNames.back());
            }
        }
        if (pList != nullptr) {
            CQuoteTally tally(*pList);
            for (size_t i = 0; i < one.sizing.sites.size(); ++i) {
                tally.Add(QuoteSiteOf(one.sizing.sites[i],
                                      alternative.project.sites[i].request.requirement));
            }
            c.quotes.push_back(tally.Priced(terms));
        }
        sized.push_back(std::move(one));
    }
    const QStringList headers = ProjectHeaders(nLanguage);
    for (const QString& site : siteOrder) {
        for (const int nAspect : kAspects) {
            CCompareRow row{
                Tr(kSiteAspect, nLanguage).arg(site, headers.value(nAspect)), {}, false};
            for (const CSized& one : sized) {
                const auto at = std::find(one.siteNames.begin(), one.siteNames.end(), site);
                if (at == one.siteNames.end()) {
                    row.cells.push_back({Tr(kNoSite, nLanguage), false});
                    continue;
                }
                const bool bHub = one.sizing.nHub >= 0;
                const CSiteBill& bill =
                    one.sizing.sites[static_cast<size_t>(at - one.siteNames.begin())];
                row.cells.push_back(
                    {ProjectRow(bill, bHub, nLanguage).cells.value(nAspect), false});
            }
            MarkDifferences(row, nLanguage);
            c.rows.push_back(std::move(row));
        }
    }
    CCompareRow totals{Tr(kTotals, nLanguage), {}, false};
    for (const CSized& one : sized) {
        totals.cells.push_back({ProjectTotals(one.sizing.totals, nLanguage).join(u'\n'), false});
    }
    MarkDifferences(totals, nLanguage);
    c.rows.push_back(std::move(totals));
    if (pList != nullptr) {
        CCompareRow price{Tr(kPrice, nLanguage), {}, true};
        for (const CProjectQuote& quote : c.quotes) {
            price.cells.push_back({QuoteWords::Total(quote, *pList, nLanguage), false});
        }
        MarkDifferences(price, nLanguage);
        c.rows.push_back(std::move(price));
    }
    return c;
}
