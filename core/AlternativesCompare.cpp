#include "core/AlternativesCompare.h"

#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "core/QuoteWords.h"
#include "io/BilingualTextQt.h"
#include "io/SafeTextQt.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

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

QString SiteLabel(const CProjectSite& site, size_t nIndex, ELanguage language) {
    return site.request.strSite.empty()
               ? Tr(kSiteN, language).arg(nIndex + 1)
               : SafeText::Escaped(QString::fromStdString(site.request.strSite));
}

// Each cell against the first alternative's.
void MarkDifferences(CCompareRow& row, ELanguage language) {
    for (size_t i = 1; i < row.cells.size(); ++i) {
        CCompareCell& cell = row.cells[i];
        cell.bDiffers = cell.text != row.cells.front().text;
        if (cell.bDiffers) {
            cell.text = Tr(kMark, language) + u' ' + cell.text;
        }
    }
}

} // namespace

QString DifferenceMark(ELanguage language) {
    return Tr(kMark, language);
}

const CProjectSizing& CCompareSizings::Sized(size_t nAlternative, const CProject& project) {
    if (m_sized.size() <= nAlternative) {
        m_sized.resize(nAlternative + 1);
    }
    std::optional<std::pair<CProject, CProjectSizing>>& kept = m_sized[nAlternative];
    if (!kept || kept->first != project) {
        kept.emplace(project, SizeProject(project));
    }
    return kept->second;
}

CCompareContent CompareContent(const std::vector<CCompareAlternative>& alternatives,
                               const CPriceList* pList, const CQuoteTerms& terms,
                               ELanguage language, CCompareSizings* pSizings) {
    CCompareContent c;
    c.title = Tr(kTitle, language);
    c.legend = Tr(kLegend, language);
    c.headers << Tr(kWhat, language);
    CCompareSizings own;
    CCompareSizings& sizings = pSizings != nullptr ? *pSizings : own;
    // Sites by name, in their first appearance's order; each alternative's row of the
    // project's table per site, made once and read for each aspect.
    std::vector<QString> siteOrder;
    QHash<QString, size_t> siteIndex;
    std::vector<std::vector<const QStringList*>> cellsOf; // [alternative][site in siteOrder]
    std::vector<std::vector<QStringList>> rowsOf(alternatives.size());
    std::vector<const CProjectSizing*> sized;
    for (size_t a = 0; a < alternatives.size(); ++a) {
        const CCompareAlternative& alternative = alternatives[a];
        const QString name = SafeText::Escaped(alternative.strName);
        c.headers << (alternative.bSold ? Tr(kSold, language).arg(name) : name);
        const CProjectSizing& sizing = sizings.Sized(a, alternative.project);
        sized.push_back(&sizing);
        const bool bHub = sizing.nHub >= 0;
        std::vector<QStringList>& rows = rowsOf[a];
        rows.reserve(sizing.sites.size());
        cellsOf.emplace_back(siteOrder.size(), nullptr);
        for (size_t i = 0; i < sizing.sites.size(); ++i) {
            rows.push_back(ProjectRow(sizing.sites[i], bHub, language).cells);
            const QString label = SiteLabel(alternative.project.sites[i], i, language);
            auto at = siteIndex.constFind(label);
            if (at == siteIndex.constEnd()) {
                at = siteIndex.insert(label, siteOrder.size());
                siteOrder.push_back(label);
                for (std::vector<const QStringList*>& cells : cellsOf) {
                    cells.push_back(nullptr);
                }
            }
            // A name given twice in one alternative compares its first site.
            const QStringList*& cell = cellsOf[a][*at];
            if (cell == nullptr) {
                cell = &rows.back();
            }
        }
        if (pList != nullptr) {
            CQuoteTally tally(*pList);
            for (size_t i = 0; i < sizing.sites.size(); ++i) {
                tally.Add(sizing.sites[i].quote);
            }
            c.quotes.push_back(tally.Priced(terms));
        }
    }
    const QStringList headers = ProjectHeaders(language);
    for (size_t nSite = 0; nSite < siteOrder.size(); ++nSite) {
        for (const int nAspect : kAspects) {
            CCompareRow row{
                Tr(kSiteAspect, language).arg(siteOrder[nSite], headers.value(nAspect)), {}, false};
            for (size_t a = 0; a < alternatives.size(); ++a) {
                const QStringList* pCells = cellsOf[a][nSite];
                row.cells.push_back(pCells == nullptr
                                        ? CCompareCell{Tr(kNoSite, language), false}
                                        : CCompareCell{pCells->value(nAspect), false});
            }
            MarkDifferences(row, language);
            c.rows.push_back(std::move(row));
        }
    }
    CCompareRow totals{Tr(kTotals, language), {}, false};
    for (const CProjectSizing* pSizing : sized) {
        totals.cells.push_back({ProjectTotals(pSizing->totals, language).join(u'\n'), false});
    }
    MarkDifferences(totals, language);
    c.rows.push_back(std::move(totals));
    if (pList != nullptr) {
        CCompareRow price{Tr(kPrice, language), {}, true};
        for (const CProjectQuote& quote : c.quotes) {
            price.cells.push_back({QuoteWords::Total(quote, *pList, language), false});
        }
        MarkDifferences(price, language);
        c.rows.push_back(std::move(price));
    }
    return c;
}
