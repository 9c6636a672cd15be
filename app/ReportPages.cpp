/*
 * Draws one input's pages into the report PDF. ProjectPages reads the file's sites with
 * ForEachSite, telling no problems, and sizes each one. Each site becomes a table row, is added to
 * the totals, and is counted for the quote when a tally is given. InputExtrasOf picks the quote
 * and alternatives to add, and ExtraPages then draws the quote and compare pages in the language
 * ProjectPages returned.
 */
#include "app/ReportPages.h"

#include "app/SiteReading.h"
#include "core/Alternatives.h"
#include "core/ProjectContent.h"
#include "core/ProjectSizing.h"
#include "io/FitOutput.h"
#include "report/ProjectReport.h"
#include "report/QuotePages.h"

#include <QStringList>

#include <memory>

// The language asked wins, then the site's own, then English.
ELanguage PageLanguage(std::optional<ELanguage> language, const CSiteInput& site) {
    return language.value_or(site.language.value_or(Labels::kEnglish));
}

std::optional<ELanguage> ProjectPages(CReportPdf& pdf, const QString& file, const CInputScan& scan,
                                      int32_t nMarginPercent, std::optional<ELanguage> language,
                                      const std::function<void()>& onRow, CQuoteTally* pTally) {
    // Stays null until the first site arrives, so no site means no pages are drawn and nullopt is
    // returned.
    std::unique_ptr<CProjectPages> pPages;
    // The network drawn atop the table: the hub and the first branches, from a reading of
    // their own (the hub may come anywhere in the file).
    const auto star = [&](ELanguage n) {
        CStarBuilder builder(n);
        ForEachSite(
            {file}, {scan},
            [&](const CSiteInput& site) {
                const CHubFigures* pHub = site.hub ? &*site.hub : nullptr;
                // A full builder takes nothing more. Once the branch limit is reached, only a site
                // carrying hub figures is still added, so a hub that comes late in the file is not
                // lost.
                if (builder.Full() || (pHub == nullptr && builder.Branches() >= kStarBranches)) {
                    builder.Skip();
                    return;
                }
                builder.Add(SiteBillOf(SizeSiteInput(site, nMarginPercent), site.role), pHub);
            },
            false);
        return builder.Star(scan.hub.nBranches);
    };
    const auto frame = [&](ELanguage n) {
        CProjectContent c =
            ProjectFrame(scan.info, scan.hub.nBranches + 1, scan.strHub, scan.hub.nBranches, n);
        // The star is built only when the scan names a hub or found one.
        if (!scan.strHub.empty() || scan.hub.bHub) {
            c.star = star(n);
        }
        return c;
    };
    std::optional<ELanguage> pageLanguage;
    CBillTotals totals;
    QStringList hubLines;
    ForEachSite(
        {file}, {scan},
        [&](const CSiteInput& site) {
            if (pPages == nullptr) {
                pageLanguage = PageLanguage(language, site);
                // Calling frame here runs star, which is a second reading of the same file nested
                // inside this reading's first callback.
                pPages = std::make_unique<CProjectPages>(pdf, frame(*pageLanguage), *pageLanguage);
            }
            const CSiteResult sized = SizeSiteInput(site, nMarginPercent);
            const CSiteBill bill = SiteBillOf(sized, site.role);
            if (pTally != nullptr) {
                pTally->Add(QuoteSiteOf(sized));
            }
            totals.Add(bill);
            if (site.hub) {
                // Where several sites carry a hub, the last one's lines are kept.
                hubLines = ProjectHubLines(*site.hub, site.request.traffic, bill, *pageLanguage);
            }
            pPages->Row(ProjectRow(bill, site.bInProject, *pageLanguage));
            onRow();
        },
        false);
    if (pPages != nullptr) {
        // Skipped when no site was read, so nothing is drawn.
        pPages->End(ProjectTotals(totals, *pageLanguage), hubLines);
    }
    return pageLanguage;
}

CInputExtras InputExtrasOf(const CInputScan& scan, const CReportPrices& prices) {
    CInputExtras extras;
    if (!prices.path.isEmpty()) {
        // A --prices list takes precedence over the quote the project file keeps.
        extras.kept =
            CKeptQuote{prices.list, prices.path.toStdString(), prices.strDay, prices.terms};
    } else if (scan.file != nullptr && scan.file->quote) {
        extras.kept = scan.file->quote;
    }
    // The project state is kept only for two or more alternatives.
    if (scan.file != nullptr && scan.file->alternatives.size() >= 2) {
        extras.state = ProjectState::FromFile(*scan.file);
    }
    return extras;
}

void ExtraPages(CReportPdf& pdf, const CInputExtras& input, const CQuoteTally* pTally,
                ELanguage pageLanguage) {
    CReportExtras extras;
    extras.quote = input.kept;
    if (input.state) {
        const CProjectState& state = *input.state;
        if (input.kept) {
            // The quoted alternative's line is made only when there is a quote to put it on.
            extras.quotedLine = Alternatives::QuotedLine(state, state.nAlternative, pageLanguage);
        }
        extras.alternatives = Alternatives::Compared(
            state, state.sites[static_cast<size_t>(state.nCurrent)].file, pageLanguage);
    }
    const std::optional<CProjectQuote> quote =
        pTally != nullptr && input.kept ? std::optional(pTally->Priced(input.kept->terms))
                                        : std::nullopt;
    AddQuoteAndCompare(pdf, quote ? &*quote : nullptr, extras, pageLanguage);
}
