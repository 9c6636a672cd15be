/*
 * Converts between the form's state and a sizing file. SizingFileOf stores the licence keys as
 * amounts from the product's catalogue row, not as list rows, and stores the external memory only
 * where its list is enabled. TargetOf turns a file back into a target of list rows, with the
 * file's label language added.
 */
#include "core/SizingFileState.h"

#include "core/SoldConfiguration.h"
#include "model/Catalogue.h"

#include <algorithm>

CSizingFile SizingFileOf(const CCapacityModel& model, const CSizingRequest& request) {
    CSizingFile file;
    file.nProduct = model.m_listProduct.GetCurSel();
    // For an unknown product the key amounts stay as CSizingFile's defaults.
    if (const ProductRow* row = FindProduct(file.nProduct)) {
        file.nG729Key = KeyAmountAt(row->g729KeyAmounts, model.m_listG729Key.GetCurSel());
        file.nIpPhonesKey =
            KeyAmountAt(row->ipPhonesKeyAmounts, model.m_listIpPhonesKey.GetCurSel());
        file.nRecordingKey =
            KeyAmountAt(row->recordingKeyAmounts, model.m_listRecordingKey.GetCurSel());
    }
    file.mix = MixOf(model);
    // A greyed list still holds a choice, so it is saved as 0 rather than carried into the file.
    if (!model.m_listExternalMemory.IsEnabled()) {
        file.mix.nExternalMemoryIndex = 0;
    }
    file.language = Labels::FromRow(model.m_listLanguage.GetCurSel());
    file.request = request;
    return file;
}

CSizingTarget TargetOf(const CSizingFile& file) {
    CSizingTarget target =
        TargetOf(CConfiguration{file.nProduct, file.nG729Key, file.nIpPhonesKey, file.nRecordingKey,
                                file.mix.nExternalMemoryIndex},
                 file.mix);
    target.language = file.language;
    return target;
}
