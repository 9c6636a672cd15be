/*
 * Compares a saved form state with the live model and captions: each bound list must match in
 * selection, enabled flag and items.
 */
#include "ui/form/FormStateCompare.h"

#include "ui/form/MainFormBindings.h"

bool SameChoicesAndTexts(const CFormState& saved, const CCapacityModel& model,
                         const std::map<int, QString>& labels) {
    for (const MainFormBindings::ListBinding& binding : MainFormBindings::kLists) {
        const CChoiceList& x = saved.model.*binding.list;
        const CChoiceList& y = model.*binding.list;
        if (x.GetCurSel() != y.GetCurSel() || x.IsEnabled() != y.IsEnabled() ||
            x.Items() != y.Items()) {
            return false;
        }
    }
    // Captions are compared last, as one whole map.
    return saved.labels == labels;
}
