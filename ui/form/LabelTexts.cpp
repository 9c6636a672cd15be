#include "ui/form/LabelTexts.h"

#include "ui/form/LabelSets.h"

std::map<int, QString> FormLabelTexts(int nProduct, int nLanguage) {
    const int language = nLanguage == Labels::kSpanish ? Labels::kSpanish : Labels::kEnglish;
    std::map<int, QString> labels;
    for (const Labels::Caption& caption : Labels::kFixed) {
        labels[caption.id] = QString::fromUtf8(caption.Text(language));
    }
    const Labels::TrunkCaptions trunk =
        Labels::TrunkCaptionsFor(nProduct >= 0 && nProduct <= 8 ? nProduct : 0, language);
    labels[Labels::kTrunkKindId] = QString::fromUtf8(trunk.trunkKind);
    labels[Labels::kWanCallsId] = QString::fromUtf8(trunk.wanCalls);
    labels[Labels::kTrunkCallsId] = QString::fromUtf8(trunk.trunkCalls);
    return labels;
}
