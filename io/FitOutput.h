#pragma once

#include "io/SiteInput.h"
#include "model/Catalogue.h"
#include "model/HubPool.h"
#include "model/ModelFit.h"
#include "model/PricedBill.h"
#include "model/RequirementFit.h"
#include "model/SiteFields.h"
#include "model/SiteLink.h"
#include "model/SiteResult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The nine models' verdicts for each site, written as JSON or CSV for scripts (the texts for
// people are written in app/, in their label language). Output is appended to a string the
// caller flushes as it likes, so any number of sites streams through in bounded memory.
//
// JSON: {"format": "orvane-calc-fit", "version": 1, "sites": [one object a line]} with each
// site {"site", ["contact",] ["contact_phone",] "requirement": {ip_phones …
// external_memory_mb}, ["traffic": {"users",
// "erlangs_per_user", "trunk_share", "gos"[, where the calls came from the traffic: "erlangs",
// "internal_erlangs", "trunk_erlangs", "wan_erlangs", "trunk_model", "trunk_model_reason",
// "wan_model", "wan_model_reason"]},] ["margin_percent",] "smallest": name or null,
// ["smallest_with_margin",] "recommended": {…}, "models": [nine, catalogue order: {"model",
// "fits", ["fits_with_margin",] "keys": {"ip_phones", "recording"} or null, "exceeds":
// [{"limit", "needed", "allowed"}]}], ["link": {…}]}; the call budget in calls, one decimal;
// "link" for a site with a WAN link (io/LinkOutput.h).
// A model's "keys" are the smallest licences its licence limits alone allow for today's
// requirement (null where none is enough); whether the model carries the site is "fits".
// "recommended" is the one answer: {"model": name or null, ["carries_margin",]
// "ip_phone_licence", "recording_licence" (for the grown requirement where the model carries
// it; 0: none needed), "today": {"ip_phone_licence", "recording_licence"}, "room", "tight":
// [{"limit", "used", "allowed"}] (budgets above 80 %), "roomy_model": name or null,
// "nearest": name or null, "misses": [{"limit", "needed", "allowed"}] (the nearest's)}.

// With a project among the inputs (io/ProjectOutput.h), JSON ends with its "project" object
// and the CSV formats' rows with role and breakout_share.
// With a price list (io/QuoteOutput.h), JSON ends with its "quote" object after that; with a
// project file's alternatives, with "alternatives" (io/AlternativesOutput.h) last.
// Csv: one row per site and model, the link's cells, then the site's texts after its name
// (contact, contact_phone). SummaryCsv: one row per site, its "fits" the one answer (a model
// carries the site and its WAN link, where it has one, carries its calls), then the
// recommendation's cells, the link's and the site's texts.
enum class EFitFormat { Json, Csv, SummaryCsv };

inline constexpr const char* kFitFormatName = "orvane-calc-fit";
inline constexpr int32_t kFitFormatVersion = 1;

// The margin a site is sized with: nMarginPercent, or with -1 the site's own (a sizing file's)
// where it has one, else 0. A margin of 0 is none.
int32_t MarginOfSite(const CSiteInput& site, int32_t nMarginPercent);

// The site sized at MarginOfSite, a hub on its pooled figures (SizeSite): everything its
// output says, once per site.
CSiteResult SizeSiteInput(const CSiteInput& site, int32_t nMarginPercent);
using CSiteLinkEvaluation = CLinkVerdicts;

// Traffic to a millionth of an Erlang: the shares' rounding (0.1 as 1 − 0.2 − 0.7) stays out
// of the output.
double Microerlangs(double d);

// Whether the site's busy-hour traffic is one of its inputs (given, or its calls used).
bool HasTrafficInput(const CSiteInput& site);

// The key amounts of a fit: false when no key of the model is enough (the G.729 licence
// included, for a mix whose WAN calls are G.729).
bool KeyAmountsOf(const CModelFit& fit, const CMix& mix, int32_t* pIpPhones, int32_t* pRecording);

// Whether the fit output gives a text of the site after its name (whom to call there): a
// JSON member where it is given, a CSV column, a line of the text output.
bool IsTextAfterName(const CSiteField& field);

// The limit's name in the output ("call_budget").
const char* LimitName(ELimit limit);

struct CProjectOutput;
struct CAlternativeOutput;

// Writes sites one at a time between Begin and End.
class CSiteWriter {
public:
    virtual ~CSiteWriter() = default;
    virtual void Begin(std::string& out) = 0;
    virtual void Site(std::string& out, const CSiteInput& site) = 0;
    virtual void End(std::string& out) = 0;

    // Told each site as it is sized, so that a project's bill needs no second evaluation.
    std::function<void(const CSiteInput&, const CSiteResult&)> onSized;
    // Set before Begin: the CSV formats' rows end with the project's role columns.
    void SetProjectColumns(bool bColumns) { m_bProjectColumns = bColumns; }
    // Set before End: the project said at the end (JSON's "project", the summary's bill).
    void SetProject(const CProjectOutput* pProject) { m_pProject = pProject; }
    // Set before End: the priced bill said last (JSON's "quote", the text's lines).
    void SetQuote(const CProjectQuote* pQuote, const CPriceList* pList) {
        m_pQuote = pQuote;
        m_pPriceList = pList;
    }
    // Set before End: a project file's alternatives, each sized and priced, said after the
    // quote (JSON's "alternatives", a section of the text and summary); the CSV formats have
    // no place for them.
    void SetAlternatives(const std::vector<CAlternativeOutput>* pAlternatives) {
        m_pAlternatives = pAlternatives;
    }
    // Set before End: the line under the text's quote heading that names the alternative
    // quoted and the one sold (UTF-8; empty: none).
    void SetQuotedLine(std::string strLine) { m_strQuotedLine = std::move(strLine); }

protected:
    void Sized(const CSiteInput& site, const CSiteResult& sized) const {
        if (onSized) {
            onSized(site, sized);
        }
    }
    bool m_bProjectColumns = false;
    const CProjectOutput* m_pProject = nullptr;
    const CProjectQuote* m_pQuote = nullptr;
    const CPriceList* m_pPriceList = nullptr;
    const std::vector<CAlternativeOutput>* m_pAlternatives = nullptr;
    std::string m_strQuotedLine;
};

class CFitWriter : public CSiteWriter {
public:
    CFitWriter(EFitFormat format, int32_t nMarginPercent)
        : m_format(format), m_nMarginPercent(nMarginPercent) {}

    void Begin(std::string& out) override;
    void Site(std::string& out, const CSiteInput& site) override;
    void End(std::string& out) override;

private:
    void SiteJson(std::string& out, const CSiteInput& site, const CSiteResult& sized);
    void SiteCsv(std::string& out, const CSiteInput& site, const CSiteResult& sized);
    void SiteSummaryCsv(std::string& out, const CSiteInput& site, const CSiteResult& sized);

    EFitFormat m_format;
    int32_t m_nMarginPercent;
    bool m_bFirst = true;
};
