#pragma once

#include "io/LabelLanguage.h"

#include "core/AlternativesCompare.h"
#include "model/BillOfMaterials.h"
#include "model/ModelFit.h"
#include "model/PricedBill.h"
#include "model/SiteLink.h"
#include "model/SiteResult.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// A project's bill of materials as a spreadsheet (.xlsx) in one label language:
//  - a sheet of sites, one row a site in the order they come: its name, role (where the
//    project has a hub), requirement, the model it is sold (where a model carries it or the
//    user chose one) or the nearest (where none does), its licences and external memory, its
//    fullest budget, and its WAN link's figures (calls, per-call kbit/s, needed up and down,
//    allowed up, whether it fits and by how much it misses);
//  - a sheet of totals whose figures are formulas over the sites' sheet (sites per model,
//    licences and memory per size, the sites no model carries, the links judged and those
//    that miss), each with the value the program computed, so that a reader that does not
//    compute still sees them and one that does follows edits of the sites.
// Sites stream through: one row at a time, in bounded memory beyond the totals' counts.

// One site's row: its bill, the requirement it was sized for (a hub's trunk calls with the
// breakout included), its link's verdict today where it has a link, and whether it is part
// of a project with a hub (only then is its role said).
struct CWorkbookSite {
    CSiteBill bill;
    CMix requirement;
    std::optional<CLinkVerdict> link;
    bool bInProject = false;
};

// A sized site's row.
CWorkbookSite WorkbookSiteOf(const CSiteResult& site, const CSiteRole& role, bool bInProject);

class CWorkbook;

class CProjectWorkbook {
public:
    CProjectWorkbook(const QString& strPath, ELanguage language);
    ~CProjectWorkbook();
    CProjectWorkbook(const CProjectWorkbook&) = delete;
    CProjectWorkbook& operator=(const CProjectWorkbook&) = delete;

    void Add(const CWorkbookSite& site);
    const CBillTotals& Totals() const { return m_totals; }
    // Set before Commit: the priced bill as a "Quote" sheet after the totals
    // (core/QuoteSheet.h).
    void SetQuote(const CProjectQuote* pQuote, const CPriceList* pList) {
        m_pQuote = pQuote;
        m_pPriceList = pList;
    }
    // Set before Commit: a project's alternatives side by side as a "Compare" sheet after the
    // quote (core/CompareSheet.h), written where there are two or more; pList the list their
    // prices come from, or none.
    void SetCompare(const CCompareContent* pCompare, const CPriceList* pList) {
        m_pCompare = pCompare;
        m_pComparePrices = pList;
    }

    // Writes the totals and the file, whole and in place; otherwise *pError is the reason, one
    // line in the label language messageLanguage, and nothing is left behind. A workbook of
    // no site is not written.
    bool Commit(QString* pError, ELanguage messageLanguage);

private:
    void WriteTotals();

    std::unique_ptr<CWorkbook> m_pBook;
    ELanguage m_language;
    int m_nSites = -1;
    int m_nTotals = -1;
    int32_t m_nRow = 0;
    CBillTotals m_totals;
    const CProjectQuote* m_pQuote = nullptr;
    const CPriceList* m_pPriceList = nullptr;
    const CCompareContent* m_pCompare = nullptr;
    const CPriceList* m_pComparePrices = nullptr;
};
