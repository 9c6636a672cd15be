/*
 * Builds the side-by-side comparison. It writes one header per alternative, then one row for each
 * compared column of the project table, for each site name found in any alternative. After those
 * come a totals row and, when a price list is given, a price row. CCompareSizings keeps each
 * alternative's project, sizing and per-site words between calls, so Sized must run for an
 * alternative before Words is asked for it; CompareContent calls them in that order. Sites are
 * matched across alternatives by their label. Each cell after the first is compared with the first
 * alternative's cell and marked where it differs.
 */
#include "core/AlternativesCompare.h"

#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "core/QuoteWords.h"
#include "io/BilingualTextQt.h"
#include "io/SafeTextQt.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

const CBilingualText kTitle = {"Alternatives side by side", "Alternativas lado a lado"};
const CBilingualText kWhat = {"Compared", "Comparado"};
// %1 is the site's label and %2 the project table's column heading; together they form each aspect
// row's label.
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

// A site with no name is labelled by its 1-based position, so index 0 gives "Site 1". Unnamed
// sites at the same position in two alternatives therefore share a label and land on one row.
QString SiteLabel(const CProjectSite& site, size_t nIndex, ELanguage language) {
    return site.request.strSite.empty()
               ? Tr(kSiteN, language).arg(nIndex + 1)
               : SafeText::Escaped(QString::fromStdString(site.request.strSite));
}

// Each cell against the first alternative's; mark: the difference's mark and its space.
void MarkDifferences(CCompareRow& row, const QString& mark) {
    // Starts at 1 because the first cell is the reference and is never marked. Every cell is
    // compared with that unmarked first text. For example, cells "6", "8", "6" mark only the
    // second, which becomes the mark followed by "8".
    for (size_t i = 1; i < row.cells.size(); ++i) {
        CCompareCell& cell = row.cells[i];
        cell.bDiffers = cell.text != row.cells.front().text;
        if (cell.bDiffers) {
            cell.text = mark + cell.text;
        }
    }
}

} // namespace

QString DifferenceMark(ELanguage language) {
    return Tr(kMark, language);
}

const CProjectSizing& CCompareSizings::Sized(size_t nAlternative, const CProject& project) {
    // The deque grows on demand, so alternatives may be sized in any index order; new slots start
    // empty.
    if (m_sized.size() <= nAlternative) {
        m_sized.resize(nAlternative + 1);
    }
    std::optional<CKept>& kept = m_sized[nAlternative];
    // An unchanged project returns the kept sizing and leaves its kept words as they are.
    if (kept && kept->project == project) {
        return kept->sizing;
    }
    // A site that is no hub is sized on its own request and role alone: where both are as
    // they were, its bill and words stay. The hub is sized again on its branches' pool.
    CKept next{project, {}, kept ? kept->language : Labels::kEnglish, {}};
    CProjectSizing& out = next.sizing;
    out.nHub = HubIndex(project);
    // out is passed to SizeProjectSite for every site, so the hub's pool figures must be in it
    // before any site is sized.
    if (out.nHub >= 0) {
        out.hub = PoolOf(project).Figures(project.sites[static_cast<size_t>(out.nHub)].request);
    }
    // A site's row says its role as a project with a hub says it.
    const bool bSameHubs = kept && (kept->sizing.nHub >= 0) == (out.nHub >= 0);
    out.sites.reserve(project.sites.size());
    next.words.resize(project.sites.size());
    for (size_t i = 0; i < project.sites.size(); ++i) {
        const auto nSite = static_cast<int32_t>(i);
        // A site's bill is reused only when the site existed before at this index, equals its old
        // self, and is neither the new nor the old hub. A site that gains or loses the hub role is
        // therefore sized again.
        if (kept && i < kept->project.sites.size() && nSite != out.nHub &&
            nSite != kept->sizing.nHub && kept->project.sites[i] == project.sites[i]) {
            out.sites.push_back(kept->sizing.sites[i]);
            if (bSameHubs) {
                next.words[i] = std::move(kept->words[i]);
            }
        } else {
            // A site sized again keeps no words, because its slot stays empty from the resize
            // above, so CompareContent makes its words anew.
            out.sites.push_back(
                SiteBillOf(SizeProjectSite(project, out, i), project.sites[i].role));
        }
        // Totals are summed afresh over every site, reused or not.
        out.totals.Add(out.sites.back());
    }
    kept = std::move(next);
    return kept->sizing;
}

std::optional<CCompareSizings::CSiteWords>&
CCompareSizings::Words(size_t nAlternative, size_t nSite, ELanguage language) {
    // Requires Sized to have filled this alternative's slot first, as CompareContent does.
    CKept& kept = *m_sized[nAlternative];
    // A language change empties all of this alternative's words, so each is made again in the new
    // language.
    if (kept.language != language) {
        kept.language = language;
        std::fill(kept.words.begin(), kept.words.end(), std::nullopt);
    }
    return kept.words[nSite];
}

CCompareContent CompareContent(const std::vector<CCompareAlternative>& alternatives,
                               const CPriceList* pList, const CQuoteTerms& terms,
                               ELanguage language, CCompareSizings* pSizings) {
    CCompareContent c;
    c.title = Tr(kTitle, language);
    c.legend = Tr(kLegend, language);
    c.headers << Tr(kWhat, language);
    CCompareSizings own;
    // Without kept sizings a local store is used, so every alternative is sized afresh and the
    // store is dropped on return.
    CCompareSizings& sizings = pSizings != nullptr ? *pSizings : own;
    // Sites by name, in their first appearance's order; each alternative's words for a site
    // (its row of the project's table) made once and read for each aspect.
    using CSiteWords = CCompareSizings::CSiteWords;
    const QStringList headers = ProjectHeaders(language);
    const QString siteAspect = Tr(kSiteAspect, language);
    std::vector<const CSiteWords*> siteOrder;
    QHash<QString, size_t> siteIndex;
    // Each alternative's row is padded so it has a slot for every site seen so far. E.g.
    // alternative A has North and South, B has South and East. This gives siteOrder North, South,
    // East; A's row is [North, South, null] and B's is [null, South, East].
    std::vector<std::vector<const CSiteWords*>> wordsOf; // [alternative][site in siteOrder]
    std::vector<const CProjectSizing*> sized;
    for (size_t a = 0; a < alternatives.size(); ++a) {
        const CCompareAlternative& alternative = alternatives[a];
        const QString name = SafeText::Escaped(alternative.strName);
        c.headers << (alternative.bSold ? Tr(kSold, language).arg(name) : name);
        const CProjectSizing& sizing = sizings.Sized(a, alternative.project);
        sized.push_back(&sizing);
        // The new alternative starts with an empty slot for each site already seen.
        wordsOf.emplace_back(siteOrder.size(), nullptr);
        for (size_t i = 0; i < sizing.sites.size(); ++i) {
            std::optional<CSiteWords>& words = sizings.Words(a, i, language);
            // Words are made only when the store holds none for this site in this language.
            if (!words) {
                words.emplace();
                words->label = SiteLabel(alternative.project.sites[i], i, language);
                for (const int nAspect : kAspects) {
                    // One row label per aspect, in kAspects order; value() yields an empty heading
                    // for a column out of range.
                    words->aspects << siteAspect.arg(words->label, headers.value(nAspect));
                }
                words->cells = ProjectRow(sizing.sites[i], sizing.nHub >= 0, language).cells;
            }
            auto at = siteIndex.constFind(words->label);
            if (at == siteIndex.constEnd()) {
                // A label not seen before adds a site at the end. It also widens every
                // alternative's row with a null, including alternatives already done, which then
                // have no such site.
                at = siteIndex.insert(words->label, siteOrder.size());
                siteOrder.push_back(&*words);
                for (std::vector<const CSiteWords*>& of : wordsOf) {
                    of.push_back(nullptr);
                }
            }
            // A name given twice in one alternative compares its first site.
            const CSiteWords*& pWords = wordsOf[a][*at];
            if (pWords == nullptr) {
                pWords = &*words;
            }
        }
        // One quote per alternative, in alternative order, so c.quotes lines up with the price
        // row's cells.
        if (pList != nullptr) {
            CQuoteTally tally(*pList);
            for (size_t i = 0; i < sizing.sites.size(); ++i) {
                tally.Add(sizing.sites[i].quote);
            }
            c.quotes.push_back(tally.Priced(terms));
        }
    }
    const QString noSite = Tr(kNoSite, language);
    const QString mark = Tr(kMark, language) + u' ';
    // Four rows per site, plus the totals row and the price row.
    c.rows.reserve(siteOrder.size() * std::size(kAspects) + 2);
    for (size_t nSite = 0; nSite < siteOrder.size(); ++nSite) {
        for (size_t k = 0; k < std::size(kAspects); ++k) {
            // The row label comes from the alternative in which the site first appeared.
            CCompareRow row{siteOrder[nSite]->aspects.value(static_cast<qsizetype>(k)), {}, false};
            row.cells.reserve(alternatives.size());
            for (size_t a = 0; a < alternatives.size(); ++a) {
                const CSiteWords* pWords = wordsOf[a][nSite];
                row.cells.push_back(pWords == nullptr
                                        ? CCompareCell{noSite, false}
                                        : CCompareCell{pWords->cells.value(kAspects[k]), false});
            }
            MarkDifferences(row, mark);
            c.rows.push_back(std::move(row));
        }
    }
    CCompareRow totals{Tr(kTotals, language), {}, false};
    for (const CProjectSizing* pSizing : sized) {
        // A project's totals lines are joined with newlines into one cell.
        totals.cells.push_back({ProjectTotals(pSizing->totals, language).join(u'\n'), false});
    }
    MarkDifferences(totals, mark);
    c.rows.push_back(std::move(totals));
    if (pList != nullptr) {
        // bPrice flags this row so that a writer can put the quotes[] figures in place of its
        // text.
        CCompareRow price{Tr(kPrice, language), {}, true};
        for (const CProjectQuote& quote : c.quotes) {
            price.cells.push_back({QuoteWords::Total(quote, *pList, language), false});
        }
        MarkDifferences(price, mark);
        c.rows.push_back(std::move(price));
    }
    return c;
}
