// Bringing a whole sizing to the form through the user's own picks (core/SizingTarget says
// which, in what order).
#include "ui/form/Orvane_CalcDlg.h"

#include "ui/form/LabelTexts.h"
#include "ui/form/MainFormBindings.h"

#include "core/ProjectState.h"
#include "core/SizingFileState.h"
#include "model/Catalogue.h"

#include <map>

using namespace MainFormBindings;

std::vector<CNotTaken> COrvane_CalcDlg::ApplySizing(const CSizingTarget& target) {
    return ApplySizingWith(m_model, target, [this](ChoiceListMember list, int32_t nRow) {
        PickAsUser(ControlOf(list), nRow);
    });
}

std::vector<CNotTaken> COrvane_CalcDlg::ApplyAsOneAction(const CSizingTarget& target) {
    // One undo step; the form then has the focus on its product list, whose note says what
    // the picks lowered.
    std::vector<CNotTaken> notTaken;
    RunAsOneAction(kProductId, [&] { notTaken = ApplySizing(target); });
    return notTaken;
}

void COrvane_CalcDlg::ShowProject(const CProjectState& edited) {
    const CProjectState next = ProjectState::WithInfoShown(edited);
    const CProjectState& now = m_document.Project();
    const int64_t nShownId = now.sites[static_cast<size_t>(now.nCurrent)].nId;
    const CProjectSiteState& shown = next.sites[static_cast<size_t>(next.nCurrent)];
    if (shown.nId == nShownId) {
        m_document.EditProject(next); // the same site stays on the form
        return;
    }
    // Another site: its whole saved sizing, as a file opened is, in the same step as the
    // project's change; the one shown before keeps its state.
    const bool bOuter = BeginAction();
    m_document.SetProjectInAction(next);
    ApplySizing(TargetOf(shown.file));
    m_document.SetRequestInAction(shown.file.request);
    if (bOuter) {
        FinishAction(kProductId, false, false);
    }
}

void COrvane_CalcDlg::ShowOutcome(const QString& text) {
    const QString lowered = LoweredNote();
    ShowNote(kProductId, lowered.isEmpty() ? text : lowered + u'\n' + text);
}

QString COrvane_CalcDlg::Caption(ChoiceListMember list) const {
    const int nControl = ControlOf(list);
    for (const NamedBy& named : kAccessibleNames) {
        if (named.control == nControl) {
            const auto it = m_strLabels.find(named.label);
            return it != m_strLabels.end() ? it->second : QString();
        }
    }
    return QString();
}

std::vector<QString> COrvane_CalcDlg::CaptionsOfAnyModel(ChoiceListMember list,
                                                         ELanguage language) const {
    const int nControl = ControlOf(list);
    std::vector<QString> captions;
    for (const NamedBy& named : kAccessibleNames) {
        if (named.control != nControl) {
            continue;
        }
        for (int nProduct = 0; nProduct < kProductCount; ++nProduct) {
            const std::map<int, QString> labels = FormLabelTexts(nProduct, language);
            if (const auto it = labels.find(named.label); it != labels.end()) {
                captions.push_back(it->second);
            }
        }
    }
    return captions;
}
