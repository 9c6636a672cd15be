#pragma once

#include "io/LabelLanguage.h"

#include "io/FitOutput.h"

#include <array>
#include <cstdint>

// The command line's output for people, in a label language, worded by core/ as the
// sizing window, the summary and the report word it.
//  - Text: per site its name, the answer sentence (the link's verdict after it where the
//    site has a link, as the window's answer line says it), the requirement (today's with the
//    grown beside), the busy-hour traffic where it is an input, each model's verdict (keys
//    named only for models that fit), and the WAN link's figures: what it carries and what
//    its per-call figure counts.
//  - Summary: one line per site, "name: answer sentence" (and the link's verdict where the
//    site has a link, a sentence of its own), then the totals: how many sites
//    each model is the answer for, and how many no model carries.
//  - Both end with the quote's lines where a price list was given (core/QuoteWords; under its
//    heading, the alternative it quotes where a project file has several), then a
//    project file's alternatives: each one's name (sold, or the one whose sites are above),
//    its models and licences, and its total where priced.
enum class EFitText { Text, Summary };

class CFitTextWriter : public CSiteWriter {
public:
    CFitTextWriter(EFitText format, int32_t nMarginPercent, ELanguage language)
        : m_format(format), m_nMarginPercent(nMarginPercent), m_language(language) {}

    void Begin(std::string& out) override;
    void Site(std::string& out, const CSiteInput& site) override;
    void End(std::string& out) override;

private:
    void SiteText(std::string& out, const CSiteInput& site, const CSiteResult& sized);
    // The priced bill's heading and lines, where one was set.
    void AppendQuote(std::string& out) const;
    // The alternatives' section, where they were set.
    void AppendAlternatives(std::string& out) const;

    EFitText m_format;
    int32_t m_nMarginPercent;
    ELanguage m_language;
    int64_t m_nSites = 0;
    std::array<int64_t, kProductCount> m_perModel{};
    int64_t m_nNone = 0;
};
