/*
 * Translates between configurations, which hold licence amounts, and targets, which hold list
 * rows, through the product's catalogue row. ModelOf uses TargetOf to build a model by making a
 * user's picks on a fresh model. SoldConfiguration chooses the configuration from a request and
 * its evaluation, using the recommendation for that evaluation.
 */
#include "core/SoldConfiguration.h"

#include "model/Catalogue.h"
#include "model/Recommendation.h"
#include "model/SiteResult.h"

#include <algorithm>
#include <vector>

namespace {

// The row of an amount in a licence list; -1 (leave the list) where the model offers none.
int32_t RowOf(const std::vector<int32_t>& amounts, int32_t nAmount) {
    // The first matching amount wins. For example, amounts {0, 8, 16} and 16 give row 2, while 12
    // gives -1.
    const auto it = std::find(amounts.begin(), amounts.end(), nAmount);
    return it == amounts.end() ? -1 : static_cast<int32_t>(it - amounts.begin());
}

} // namespace

CConfiguration ConfigurationOf(const CSizingTarget& target) {
    CConfiguration c;
    c.nProduct = target.nProduct;
    // Without a catalogue row, the key amounts keep CConfiguration's defaults.
    if (const ProductRow* row = FindProduct(target.nProduct)) {
        c.nG729Key = KeyAmountAt(row->g729KeyAmounts, target.nG729KeyIndex);
        c.nIpPhonesKey = KeyAmountAt(row->ipPhonesKeyAmounts, target.nIpPhonesKeyIndex);
        c.nRecordingKey = KeyAmountAt(row->recordingKeyAmounts, target.nRecordingKeyIndex);
    }
    // The external memory is a list row on both sides, so it passes through unchanged.
    c.nExternalMemoryIndex = target.mix.nExternalMemoryIndex;
    return c;
}

CSizingTarget TargetOf(const CConfiguration& configuration, const CMix& mix) {
    CSizingTarget target;
    target.nProduct = configuration.nProduct;
    // For an unknown product the key indices stay at -1, so applying the target leaves those lists
    // as they are.
    if (const ProductRow* row = FindProduct(configuration.nProduct)) {
        target.nG729KeyIndex = RowOf(row->g729KeyAmounts, configuration.nG729Key);
        target.nIpPhonesKeyIndex = RowOf(row->ipPhonesKeyAmounts, configuration.nIpPhonesKey);
        target.nRecordingKeyIndex = RowOf(row->recordingKeyAmounts, configuration.nRecordingKey);
    }
    target.mix = mix;
    // The configuration's memory row replaces the mix's, so the configuration decides the memory.
    target.mix.nExternalMemoryIndex = configuration.nExternalMemoryIndex;
    return target;
}

CConfiguration SoldConfiguration(const CSizingRequest& request,
                                 const CRequirementEvaluation& evaluation) {
    // The recommendation is computed here from the evaluation and handed to SoldConfigurationOf.
    return SoldConfigurationOf(request, evaluation, Recommend(evaluation));
}

CCapacityModel ModelOf(const CConfiguration& configuration, const CMix& mix) {
    CCapacityModel model;
    // The picks start from a default-constructed model, not from any form, so the result does not
    // depend on what the form holds.
    ApplySizingToModel(model, TargetOf(configuration, mix));
    return model;
}
