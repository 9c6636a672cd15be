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

#include <QPainter>

#include <array>
#include <optional>

namespace {

// The sites table's columns as shares of the page's width, in ProjectContentTexts' order
// (known before any row, since rows are drawn as they come).
constexpr std::array<double, ProjectContentTexts::kColumnCount> kColumnShares = {
    0.12, 0.10, 0.11, 0.10, 0.10, 0.11, 0.11, 0.13, 0.12};
constexpr double kPad = 3.0, kTableFont = 8.0, kTextFont = 9.0;

} // namespace

CProjectPages::CProjectPages(CReportSheets& sheets, CProjectContent frame, ELanguage language,
                             QDate date)
    : m_sheets(sheets), m_frame(std::move(frame)), m_language(language), m_date(date) {}

CProjectPages::~CProjectPages() = default;

bool CProjectPages::NextSheet() {
    if (m_pPage != nullptr) {
        EndSheet();
    }
    m_pPainter = m_sheets.NewSheet(m_language, &m_area);
    if (m_pPainter == nullptr) {
        m_bFailed = true;
        return false;
    }
    m_pPage = SheetLayout(*m_pPainter, m_area, &m_dBottom);
    return true;
}

void CProjectPages::EndSheet() {
    PaintPageFooter(*m_pPainter, m_area, m_language, m_date, m_sheets.Pages());
    m_pPage.reset();
}

bool CProjectPages::Fits(double dHeight) const {
    return m_pPage->Y() + dHeight <= m_dBottom;
}

// The table's header row, then the rows: a cell per column, wrapped within it.
double CProjectPages::RowHeight(const QStringList& cells, bool bBold) const {
    const QFont font = m_pPage->Font(kTableFont, bBold);
    double h = 0.0;
    for (size_t i = 0; i < kColumnShares.size(); ++i) {
        h = std::max(h, m_pPage->TextHeight(kColumnShares[i] * m_pPage->Width() - 2 * kPad,
                                            cells.value(qsizetype(i)), font));
    }
    return h + kPad;
}

void CProjectPages::DrawRow(const QStringList& cells, bool bBold, bool bMark) {
    const QFont font = m_pPage->Font(kTableFont, bBold);
    const double h = RowHeight(cells, bBold);
    const QColor fill = bBold && !bMark ? QColor(0xee, 0xee, 0xee)
                        : bMark         ? QColor(0xfb, 0xe3, 0xe3)
                                        : QColor();
    double x = 0.0;
    for (size_t i = 0; i < kColumnShares.size(); ++i) {
        const double w = kColumnShares[i] * m_pPage->Width();
        m_pPage->Rect(x, 0, w, h, fill, QColor(0x90, 0x90, 0x90));
        m_pPage->TextAt(x + kPad, kPad / 2, w - 2 * kPad, cells.value(qsizetype(i)), font);
        x += w;
    }
    m_pPage->Gap(h);
}

bool CProjectPages::Start() {
    if (!NextSheet()) {
        return false;
    }
    CPageLayout& page = *m_pPage;
    page.Line(QString::fromUtf8(ReportTexts::kReportTitle.In(m_language)), page.Font(15, true));
    page.Gap(4);
    page.Line(m_frame.title, page.Font(12, true));
    page.Gap(2);
    for (const QString& line : m_frame.who) {
        page.Line(line, page.Font(10));
    }
    page.Gap(6);
    page.Line(m_frame.overview, page.Font(11, true));
    Notes(page, m_frame.notes, page.Font(kTextFont));
    if (!Star()) {
        return false;
    }
    Heading(page, m_frame.sitesTitle);
    DrawRow(m_frame.headers, true, false);
    return true;
}

bool CProjectPages::Row(const CProjectRow& row) {
    if (m_bFailed || (m_pPage == nullptr && !Start())) {
        return false;
    }
    if (!Fits(RowHeight(row.cells, row.bHub))) {
        if (!NextSheet()) {
            return false;
        }
        Heading(*m_pPage, QString::fromUtf8(ProjectContentTexts::kContinued.In(m_language)));
        DrawRow(m_frame.headers, true, false);
    }
    DrawRow(row.cells, row.bHub, !row.bCarried || row.bLinkMisses);
    return true;
}

// The network drawn, on this sheet where it fits, else on the next.
bool CProjectPages::Star() {
    if (!m_frame.star.bHub) {
        return true;
    }
    const double dPx = m_pPainter->device()->logicalDpiY() / 72.0;
    const QFont font = m_pPage->Font(kTableFont);
    const double dHeight =
        StarHeight(m_frame.star, m_pPage->Width() * dPx, font, m_pPainter->device()) / dPx;
    m_pPage->Gap(8);
    if (!Fits(dHeight) && !NextSheet()) {
        return false;
    }
    PaintStar(*m_pPainter, QRectF(0, m_pPage->Y() * dPx, m_pPage->Width() * dPx, dHeight * dPx),
              m_frame.star, font);
    m_pPage->Gap(dHeight);
    return true;
}

// A paragraph on this sheet, else at the top of the next; dKeepWith: the height of what must
// stay on the same sheet after it (a heading's first line).
bool CProjectPages::Paragraph(const QString& text, double dPt, bool bBold, double dKeepWith) {
    const QFont font = m_pPage->Font(dPt, bBold);
    if (!Fits(m_pPage->TextHeight(m_pPage->Width(), text, font) + dKeepWith) && !NextSheet()) {
        return false;
    }
    m_pPage->Line(text, font);
    return true;
}

bool CProjectPages::Section(const QString& title, const QStringList& lines) {
    if (title.isEmpty() || lines.isEmpty()) {
        return true;
    }
    const double dFirst =
        m_pPage->TextHeight(m_pPage->Width(), lines.first(), m_pPage->Font(kTextFont));
    m_pPage->Gap(10);
    if (!Paragraph(title, 11, true, dFirst + 3)) {
        return false;
    }
    m_pPage->Gap(3);
    for (const QString& line : lines) {
        if (!Paragraph(line, kTextFont, false)) {
            return false;
        }
        m_pPage->Gap(1);
    }
    return true;
}

bool CProjectPages::End(const QStringList& totals, const QStringList& hub) {
    if (m_bFailed || (m_pPage == nullptr && !Start())) {
        return false;
    }
    if (!Section(m_frame.totalsTitle, totals) || !Section(m_frame.hubTitle, hub)) {
        return false;
    }
    EndSheet();
    return true;
}

bool AddProjectReport(CReportSheets& sheets, const CProject& project, ELanguage language,
                      const CProgress& progress, const CReportExtras& extras) {
    const ELanguage n = language;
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
    const int64_t nSteps = 2 * nSites + nExtras;
    // The quote counts the same bills as the table's rows: the one result per site.
    const CProjectSizing sizing =
        SizeProject(project,
                    {extras.quote ? &extras.quote->list : nullptr,
                     extras.quote ? extras.quote->terms : CQuoteTerms{}, false},
                    [&](size_t i, const CSiteResult& sized, const CSiteBill& bill) {
                        if (sized.bHub) {
                            hubLines = ProjectHubLines(sized.hub, sized.request.traffic, bill, n);
                        }
                        return pages.Row(ProjectRow(bill, bProject, n)) &&
                               TellProgress(progress, static_cast<int64_t>(i) + 1, nSteps);
                    });
    if (!sizing.bComplete || !pages.End(ProjectTotals(sizing.totals, n), hubLines)) {
        return false;
    }
    if (nExtras > 0) {
        const std::optional<CProjectQuote>& quote = sizing.quote;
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
        input.bHasMargin = true;
        input.role = site.role;
        input.bInProject = bProject;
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
    const CProgress watched = [&](int64_t nDone, int64_t nTotal) {
        bStopped = !TellProgress(progress, nDone, nTotal);
        return !bStopped;
    };
    AddProjectReport(pdf, project, language, watched, extras);
    // Stopped: nothing is committed, so the file at pdfPath stays as it was.
    return !bStopped && pdf.Commit(pError);
}
