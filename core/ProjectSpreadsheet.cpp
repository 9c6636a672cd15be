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
    CProjectSizing sizing;
    sizing.nHub = HubIndex(project);
    if (sizing.nHub >= 0) {
        sizing.hub =
            PoolOf(project).Figures(project.sites[static_cast<size_t>(sizing.nHub)].request);
    }
    const auto nSites = static_cast<int64_t>(project.sites.size());
    std::unique_ptr<CQuoteTally> pTally;
    if (pKept != nullptr) {
        pTally = std::make_unique<CQuoteTally>(pKept->list);
    }
    // Dropped before Commit, the workbook removes its temporary file.
    CProjectWorkbook book(strPath, language);
    for (size_t i = 0; i < project.sites.size(); ++i) {
        const CWorkbookSite row = WorkbookSiteOf(SizeProjectSite(project, sizing, i),
                                                 project.sites[i].role, sizing.nHub >= 0);
        book.Add(row);
        if (pTally != nullptr) {
            pTally->Add(row.bill.quote);
        }
        if (!TellProgress(progress, static_cast<int64_t>(i) + 1, nSites)) {
            return false;
        }
    }
    CProjectQuote quote;
    if (pTally != nullptr) {
        quote = pTally->Priced(pKept->terms);
        book.SetQuote(&quote, &pKept->list);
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
    return Write(strPath, ProjectState::ProjectOf(ProjectState::Now(state, current)), language,
                 pError, progress, pKept, pCompare.get());
}
