/*
 * Writes a project's spreadsheet in one sizing pass. Each site's row goes into the workbook as it
 * is sized; the Quote and Compare sheets are added only once every site is in, and then the
 * workbook is committed. The state overload takes the kept quote and, when there are two or more
 * alternatives, builds the Compare content priced with the same list and terms. It then writes the
 * project with the form's current sizing folded in.
 */
#include "core/ProjectSpreadsheet.h"

#include "core/Alternatives.h"
#include "core/AlternativesCompare.h"
#include "core/ProjectSizing.h"
#include "core/ProjectWorkbook.h"
#include "model/PricedBill.h"

#include <cstdint>
#include <memory>

namespace {

// pKept: the prices and terms of the Quote sheet, or none; pCompare: the Compare sheet's
// content, or none.
bool Write(const QString& strPath, const CProject& project, ELanguage language, QString* pError,
           const CProgress& progress, const CKeptQuote* pKept, const CCompareContent* pCompare) {
    pError->clear();
    const auto nSites = static_cast<int64_t>(project.sites.size());
    const bool bProject = HubIndex(project) >= 0;
    // Dropped before Commit, the workbook removes its temporary file.
    CProjectWorkbook book(strPath, language);
    // Sites are not kept (false), since each row goes straight into the book from the callback.
    const CProjectSizing sizing =
        SizeProject(project,
                    {pKept != nullptr ? &pKept->list : nullptr,
                     pKept != nullptr ? pKept->terms : CQuoteTerms{}, false},
                    [&](size_t i, const CSiteResult& result, const CSiteBill&) {
                        book.Add(WorkbookSiteOf(result, project.sites[i].role, bProject));
                        // Progress counts sites done, e.g. 3 of 10 after the third; its false
                        // stops the sizing.
                        return TellProgress(progress, static_cast<int64_t>(i) + 1, nSites);
                    });
    if (!sizing.bComplete) {
        // Stopped: pError was cleared above, and the uncommitted book leaves nothing behind.
        return false;
    }
    if (sizing.quote) {
        // A quote exists only when a price list was passed, so pKept is non-null here.
        book.SetQuote(&*sizing.quote, &pKept->list);
    }
    if (pCompare != nullptr) {
        book.SetCompare(pCompare, pKept != nullptr ? &pKept->list : nullptr);
    }
    return book.Commit(pError, language);
}

} // namespace

bool WriteProjectSpreadsheet(const QString& strPath, const CProject& project, ELanguage language,
                             QString* pError, const CProgress& progress) {
    return Write(strPath, project, language, pError, progress, nullptr, nullptr);
}

bool WriteProjectSpreadsheet(const QString& strPath, const CProjectState& state,
                             const CSizingFile& current, ELanguage language, QString* pError,
                             const CProgress& progress) {
    const CKeptQuote* pKept = state.quote ? &*state.quote : nullptr;
    std::unique_ptr<CCompareContent> pCompare;
    if (Alternatives::Count(state) >= 2) {
        pCompare = std::make_unique<CCompareContent>(
            CompareContent(Alternatives::Compared(state, current, language),
                           pKept != nullptr ? &pKept->list : nullptr,
                           pKept != nullptr ? pKept->terms : CQuoteTerms{}, language));
    }
    // Now folds the form's current sizing into the shown site before the project is built from the
    // state.
    return Write(strPath, ProjectState::ProjectOf(ProjectState::Now(state, current)), language,
                 pError, progress, pKept, pCompare.get());
}
