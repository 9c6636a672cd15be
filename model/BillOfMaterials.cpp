#include "model/BillOfMaterials.h"

#include <algorithm>

void CBillTotals::Add(const CSiteBill& site) {
    ++nSites;
    if (site.bLink) {
        ++nLinks;
        if (!site.bLinkFits) {
            linksMissing.push_back({site.strSite, site.dShortfallKbps});
        }
    }
    if (!site.bCarried) {
        notCarried.push_back({site.strSite, site.nNearest});
        // Quoted only where the user chose the model anyway.
        if (!site.bChosen) {
            return;
        }
    }
    const CConfiguration& c = site.configuration;
    if (c.nProduct < 0 || c.nProduct >= kProductCount) {
        return;
    }
    ++sitesPerModel[static_cast<size_t>(c.nProduct)];
    for (const auto& [nAmount, counts] :
         {std::pair{c.nIpPhonesKey, &ipPhoneLicences}, std::pair{c.nG729Key, &g729Licences},
          std::pair{c.nRecordingKey, &recordingLicences},
          std::pair{c.nExternalMemoryIndex, &externalMemory}}) {
        if (nAmount > 0) {
            ++(*counts)[nAmount];
        }
    }
}

int32_t FullestPercent(const std::vector<CBudget>& budgets) {
    int64_t nFullest = -1;
    for (const CBudget& b : budgets) {
        int64_t n = 0;
        if (b.nAllowed > 0) {
            n = int64_t{b.nUsed} * 100 / b.nAllowed;
        } else if (b.nUsed > 0) {
            n = int64_t{b.nUsed} * 100 + 100; // nothing allowed: over by all of it
        }
        nFullest = std::max(nFullest, n);
    }
    return static_cast<int32_t>(std::min<int64_t>(nFullest, 1000000));
}
