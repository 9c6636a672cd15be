#pragma once

#include "io/ProjectOutput.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <optional>
#include <string>
#include <vector>

// A project file's alternatives in the fit output for scripts. JSON, last:
//   "alternatives": [{"name", "sold": true | false, "shown": true | false (its sites are the
//                     output's "sites"),
//                     "project": {as "project" (io/ProjectOutput.h), for its sites} or null
//                                (a hub beyond what is sized: told on stderr),
//                     "quote": {as "quote" (io/QuoteOutput.h)} or null (not priced)}]

struct CAlternativeOutput {
    std::string strName; // UTF-8
    bool bSold = false;
    bool bShown = false;
    std::optional<CProjectOutput> project; // none: not sized
    std::optional<CProjectQuote> quote;    // none: not priced
};

// ', "alternatives": […]'; pList: the list the quotes are priced from.
void AppendAlternativesJson(std::string& out, const std::vector<CAlternativeOutput>& alternatives,
                            const CPriceList* pList);
