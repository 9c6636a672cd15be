/*
 * CBillTotals::Add folds one site into the running totals. notCarried and linksMissing are
 * appended in the order Add is called.
 */
#include "model/BillOfMaterials.h"

#include <algorithm>

void CBillTotals::Add(const CSiteBill& site) {
    ++nSites;
    if (site.bLink) {
        ++nLinks;
        // A link that cannot be judged carries nothing.
        if (!site.link || !site.link->bFits) {
            linksMissing.push_back(
                {site.strSite, site.link ? site.link->dShortfallKbps : 0.0, site.link});
        }
    }
    // A site no model carries is always listed, but it adds to the model and licence counts only
    // if chosen.
    if (!site.bCarried) {
        notCarried.push_back({site.strSite, site.nNearest});
        // Quoted only where the user chose the model anyway.
        if (!site.bChosen) {
            return;
        }
    }
    const CConfiguration& c = site.configuration;
    // A product index outside the catalogue still counts as a site, but adds to no model or
    // licence count.
    if (c.nProduct < 0 || c.nProduct >= kProductCount) {
        return;
    }
    ++sitesPerModel[static_cast<size_t>(c.nProduct)];
    // Each amount is counted by its size: two sites with an nG729Key of 4 make g729Licences[4]
    // equal 2. Amounts of 0 or below are skipped.
    for (const auto& [nAmount, counts] :
         {std::pair{c.nIpPhonesKey, &ipPhoneLicences}, std::pair{c.nG729Key, &g729Licences},
          std::pair{c.nRecordingKey, &recordingLicences},
          std::pair{c.nExternalMemoryIndex, &externalMemory}}) {
        if (nAmount > 0) {
            ++(*counts)[nAmount];
        }
    }
}
