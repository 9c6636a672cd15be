#include "core/ProjectSpreadsheet.h"

#include "core/ProjectSizing.h"
#include "core/ProjectWorkbook.h"

#include <cstdint>

bool WriteProjectSpreadsheet(const QString& strPath, const CProject& project, int nLanguage,
                             QString* pError, const CProgress& progress) {
    pError->clear();
    CProjectSizing sizing;
    sizing.nHub = HubIndex(project);
    if (sizing.nHub >= 0) {
        sizing.hub =
            PoolOf(project).Figures(project.sites[static_cast<size_t>(sizing.nHub)].request);
    }
    const auto nSites = static_cast<int64_t>(project.sites.size());
    // Dropped before Commit, the workbook removes its temporary file.
    CProjectWorkbook book(strPath, nLanguage);
    for (size_t i = 0; i < project.sites.size(); ++i) {
        book.Add(WorkbookSiteOf(SizeProjectSite(project, sizing, i), project.sites[i].role,
                                sizing.nHub >= 0));
        if (!TellProgress(progress, static_cast<int64_t>(i) + 1, nSites)) {
            return false;
        }
    }
    return book.Commit(pError, nLanguage);
}
