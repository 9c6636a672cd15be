/*
 * Builds a whole project's report. CProjectPages streams the first pages through a CSheetFlow:
 * title, client lines, overview, notes and network, then a sites table a row at a time, then the
 * totals and hub sections. AddProjectReport sizes the hub ahead to draw the network, then runs
 * SizeProject, whose per-site callback adds each row and reports progress. The quote and compare
 * pages follow when asked for, then one page per site. Each step returns false so that the first
 * failure or stop ends everything, and WriteProjectReport commits the PDF only when nothing
 * stopped it.
 */
#include "report/ProjectReport.h"

#include "core/ProjectContentTexts.h"
#include "core/ProjectSizing.h"
#include "core/SoldConfiguration.h"
#include "io/LabelLanguage.h"
#include "model/Recommendation.h"
#include "report/PageLayout.h"
#include "report/ReportTexts.h"
#include "report/ReportWriter.h"
#include "report/SiteReportPage.h"
#include "report/StarPainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

namespace {

// The sites table's columns as shares of the page's width, in ProjectContentTexts' order
// (known before any row, since rows are drawn as they come).
constexpr std::array<double, ProjectContentTexts::kColumnCount> kColumnShares = {
    0.12, 0.10, 0.11, 0.10, 0.10, 0.11, 0.11, 0.13, 0.12};
// The point size of the network drawing's text.
constexpr double kTableFont = 8.0;

} // namespace

CProjectPages::CProjectPages(CReportSheets& sheets, CProjectContent frame, ELanguage language,
                             QDate date)
    : m_flow(sheets, language, date), m_frame(std::move(frame)), m_language(language) {}

CProjectPages::~CProjectPages() = default;

// Who the project is for and its overview, the network, then the sites table begun.
bool CProjectPages::Start() {
    // This is set before any drawing, so a later Row or End never begins the pages a second time,
    // even after a failed start.
    m_bStarted = true;
    if (!m_flow.Line(QString::fromUtf8(ReportTexts::kReportTitle.In(m_language)), 15, true) ||
        !m_flow.Gap(4) || !m_flow.Line(m_frame.title, 12, true) || !m_flow.Gap(2)) {
        return false;
    }
    for (const QString& line : m_frame.who) {
        if (!m_flow.Line(line, 10)) {
            return false;
        }
    }
    if (!m_flow.Gap(6) || !m_flow.Line(m_frame.overview, 11, true) ||
        !m_flow.Notes(m_frame.notes) || !Star()) {
        return false;
    }
    // The table is opened here with its shares, headers and continued text, so each Row can be
    // drawn as soon as it arrives.
    CFlowTable table;
    table.shares.assign(kColumnShares.begin(), kColumnShares.end());
    table.headers = m_frame.headers;
    table.continued = QString::fromUtf8(ProjectContentTexts::kContinued.In(m_language));
    table.heading = m_frame.sitesTitle;
    return m_flow.BeginTable(std::move(table));
}

bool CProjectPages::Row(const CProjectRow& row) {
    // The first row starts the pages; later rows go straight to the table.
    if (!m_bStarted && !Start()) {
        return false;
    }
    // A row the sizing faults (not carried, or its link missing) is marked whole; the hub's
    // stands out as the headers do.
    const bool bMark = !row.bCarried || row.bLinkMisses;
    // Every cell of the row gets the same mark, one flag per column.
    return m_flow.Row(
        {row.cells, row.bHub, std::vector<bool>(kColumnShares.size(), bMark), row.bHub});
}

// The network drawn, on this sheet where it fits, else on the next.
bool CProjectPages::Star() {
    // A project without a hub has no network to draw.
    if (!m_frame.star.bHub) {
        return true;
    }
    const auto dPxOf = [](const QPainter& painter) {
        return painter.device()->logicalDpiY() / 72.0;
    };
    // Block first measures the drawing's height in points, then paints it in the rect it is given.
    // StarHeight works in pixels, so the width goes in scaled up and the height comes back
    // divided. A 500 pt width at 2 px/pt is 1000 px, and a 300 px height becomes 150 pt.
    return m_flow.Gap(8) &&
           m_flow.Block(
               [&](const CPageLayout& page, QPainter& painter) {
                   const double dPx = dPxOf(painter);
                   return StarHeight(m_frame.star, page.Width() * dPx, page.Font(kTableFont),
                                     painter.device()) /
                          dPx;
               },
               [&](const CPageLayout& page, QPainter& painter, const QRectF& rect) {
                   PaintStar(painter, rect, m_frame.star, page.Font(kTableFont));
               });
}

bool CProjectPages::Section(const QString& title, const QStringList& lines) {
    // A section with no title or no lines draws nothing and counts as success.
    if (title.isEmpty() || lines.isEmpty()) {
        return true;
    }
    // The heading receives the first line as well as the title; the loop below still draws every
    // line, the first included.
    if (!m_flow.Heading(title, lines.first())) {
        return false;
    }
    for (const QString& line : lines) {
        if (!m_flow.Paragraph(line)) {
            return false;
        }
    }
    return true;
}

bool CProjectPages::End(const QStringList& totals, const QStringList& hub) {
    // End without any row still starts the pages, so a project with no sites gets its header and
    // an empty table.
    if ((!m_bStarted && !Start()) || !m_flow.EndTable()) {
        return false;
    }
    return Section(m_frame.totalsTitle, totals) && Section(m_frame.hubTitle, hub) && m_flow.End();
}

bool AddProjectReport(CReportSheets& sheets, const CProject& project, ELanguage language,
                      const CProgress& progress, const CReportExtras& extras) {
    const ELanguage n = language;
    // The hub is sized first only for the network; nHub below 0 means no hub, and the report then
    // treats the sites as unrelated.
    const CProjectSizing hubSizing = HubOf(project);
    const bool bProject = hubSizing.nHub >= 0;
    const auto nSites = static_cast<int64_t>(project.sites.size());
    const CSizingRequest* pHub =
        bProject ? &project.sites[static_cast<size_t>(hubSizing.nHub)].request : nullptr;

    // The project's pages, a row at a time, under the network drawn: the hub and the first
    // branches, sized ahead of the table.
    CProjectContent frame = ProjectFrame(project.info, nSites, pHub != nullptr ? pHub->strSite : "",
                                         bProject ? nSites - 1 : 0, n);
    if (bProject) {
        CStarBuilder star(n);
        // Sites are added until the star is full. Those beyond kStarBranches branches are skipped
        // unless they carry hub figures, so the hub is never left out. Each added site is sized on
        // its own.
        for (size_t i = 0; i < project.sites.size() && !star.Full(); ++i) {
            if (star.Branches() < kStarBranches || hubSizing.HubFiguresFor(i) != nullptr) {
                star.Add(SiteBillOf(SizeProjectSite(project, hubSizing, i), project.sites[i].role),
                         hubSizing.HubFiguresFor(i));
            } else {
                star.Skip();
            }
        }
        frame.star = star.Star(nSites - 1);
    }
    CProjectPages pages(sheets, std::move(frame), n);
    QStringList hubLines;
    const int64_t nExtras = (extras.quote ? 1 : 0) + (extras.Compares() ? 1 : 0);
    // There is one step per row, one per extra page and one per site page. Five sites with a quote
    // and a compare make 12 steps: rows 1 to 5, extras at 7, site pages 8 to 12.
    const int64_t nSteps = 2 * nSites + nExtras;
    // The quote counts the same bills as the table's rows: the one result per site.
    const CProjectSizing sizing =
        SizeProject(project,
                    {extras.quote ? &extras.quote->list : nullptr,
                     extras.quote ? extras.quote->terms : CQuoteTerms{}, false},
                    [&](size_t i, const CSiteResult& sized, const CSiteBill& bill) {
                        // The hub's lines are kept from its callback for End; without a hub they
                        // stay empty, and Section skips them.
                        if (sized.bHub) {
                            hubLines = ProjectHubLines(sized.hub, sized.request.traffic, bill, n);
                        }
                        // Returning false here stops SizeProject, when the row could not be drawn
                        // or progress asked to stop.
                        return pages.Row(ProjectRow(bill, bProject, n)) &&
                               TellProgress(progress, static_cast<int64_t>(i) + 1, nSteps);
                    });
    // bComplete is false when the callback stopped the sizing.
    if (!sizing.bComplete || !pages.End(ProjectTotals(sizing.totals, n), hubLines)) {
        return false;
    }
    if (nExtras > 0) {
        const std::optional<CProjectQuote>& quote = sizing.quote;
        // The quote page needs the quote the sizing priced; without one, only the compare page can
        // be drawn.
        if (!AddQuoteAndCompare(sheets, quote ? &*quote : nullptr, extras, n) ||
            !TellProgress(progress, nSites + nExtras, nSteps)) {
            return false;
        }
    }

    // Then each site's page, as the command line draws a project file's.
    for (size_t i = 0; i < project.sites.size(); ++i) {
        const CProjectSite& site = project.sites[i];
        CSiteInput input;
        input.request = site.request;
        // Each site page is drawn with its margin counted.
        input.bHasMargin = true;
        input.role = site.role;
        input.bInProject = bProject;
        // Only sites with hub figures from the full sizing get them.
        if (const CHubFigures* pFigures = sizing.HubFiguresFor(i)) {
            input.hub = *pFigures;
        }
        if (!sheets.Add(ReportPageForSite(input, -1, n)) ||
            !TellProgress(progress, nSites + nExtras + static_cast<int64_t>(i) + 1, nSteps)) {
            return false;
        }
    }
    return true;
}

bool WriteProjectReport(const QString& pdfPath, const CProject& project, ELanguage language,
                        QString* pError, const QPageSize& pageSize, const CProgress& progress,
                        const CReportExtras& extras) {
    CReportPdf pdf(pdfPath, pageSize);
    bool bStopped = false;
    // Stopping is recorded apart from failure, since AddProjectReport's own result does not tell
    // the two apart.
    const CProgress watched = [&](int64_t nDone, int64_t nTotal) {
        bStopped = !TellProgress(progress, nDone, nTotal);
        return !bStopped;
    };
    // Its result is not used: a stop is read from bStopped.
    AddProjectReport(pdf, project, language, watched, extras);
    // Stopped: nothing is committed, so the file at pdfPath stays as it was.
    return !bStopped && pdf.Commit(pError);
}
