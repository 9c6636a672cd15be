#include "ui/form/LabelTexts.h"

#include "ui/form/LabelSets.h"

std::map<int, QString> FormLabelTexts(int nProduct, ELanguage language) {
    std::map<int, QString> labels;
    for (const Labels::Caption& caption : Labels::kFixed) {
        labels[caption.id] = QString::fromUtf8(caption.Text(language));
    }
    // A product the catalogue does not hold is shown as the first, as the form starts.
    const ProductRow* pProduct = FindProduct(nProduct);
    const Labels::TrunkCaptions trunk =
        Labels::TrunkCaptionsFor(pProduct != nullptr ? *pProduct : Catalogue()[0], language);
    labels[Labels::kTrunkKindId] = QString::fromStdString(trunk.trunkKind);
    labels[Labels::kWanCallsId] = QString::fromStdString(trunk.wanCalls);
    labels[Labels::kTrunkCallsId] = QString::fromStdString(trunk.trunkCalls);
    return labels;
}
