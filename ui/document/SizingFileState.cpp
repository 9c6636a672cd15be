/*
 * Converts between the model's state and a sizing file. Keys are stored as amounts taken from the
 * product's catalogue row rather than as list rows, and are mapped back to rows on loading.
 * SizingFileOf reads the model together with the request; TargetOf turns a file into a
 * CSizingTarget for the form to apply.
 */
#include "ui/document/SizingFileState.h"

#include "model/Catalogue.h"

#include <algorithm>

namespace {

// The row of an amount in a key list; -1 (leave the list) where the model offers no key.
int32_t RowOf(const std::vector<int32_t>& amounts, int32_t nAmount) {
    // With amounts {0, 4, 8}, amount 8 gives row 2 and amount 6 gives -1.
    const auto it = std::find(amounts.begin(), amounts.end(), nAmount);
    return it == amounts.end() ? -1 : static_cast<int32_t>(it - amounts.begin());
}

// A row outside the list, such as -1 with nothing selected, is saved as amount 0.
int32_t AmountAt(const std::vector<int32_t>& amounts, int32_t nRow) {
    return nRow >= 0 && nRow < static_cast<int32_t>(amounts.size())
               ? amounts[static_cast<size_t>(nRow)]
               : 0;
}

} // namespace

CSizingFile SizingFileOf(const CCapacityModel& model, const CSizingRequest& request) {
    CSizingFile file;
    file.nProduct = model.m_listProduct.GetCurSel();
    // An unknown product leaves the key amounts at CSizingFile's defaults.
    if (const ProductRow* row = FindProduct(file.nProduct)) {
        file.nG729Key = AmountAt(row->g729KeyAmounts, model.m_listG729Key.GetCurSel());
        file.nIpPhonesKey = AmountAt(row->ipPhonesKeyAmounts, model.m_listIpPhonesKey.GetCurSel());
        file.nRecordingKey =
            AmountAt(row->recordingKeyAmounts, model.m_listRecordingKey.GetCurSel());
    }
    file.mix = MixOf(model);
    // A disabled external memory list is saved as index 0, whatever it shows.
    if (!model.m_listExternalMemory.IsEnabled()) {
        file.mix.nExternalMemoryIndex = 0;
    }
    file.nLanguage = model.m_listLanguage.GetCurSel();
    file.request = request;
    return file;
}

CSizingTarget TargetOf(const CSizingFile& file) {
    CSizingTarget target;
    target.nProduct = file.nProduct;
    // An unknown product leaves the key rows at CSizingTarget's defaults.
    if (const ProductRow* row = FindProduct(file.nProduct)) {
        target.nG729KeyIndex = RowOf(row->g729KeyAmounts, file.nG729Key);
        target.nIpPhonesKeyIndex = RowOf(row->ipPhonesKeyAmounts, file.nIpPhonesKey);
        target.nRecordingKeyIndex = RowOf(row->recordingKeyAmounts, file.nRecordingKey);
    }
    target.nLanguage = file.nLanguage;
    target.mix = file.mix;
    return target;
}
