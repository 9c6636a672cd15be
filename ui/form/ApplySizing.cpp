// Bringing a whole sizing to the form through the user's own picks, in an order in which no
// pick lowers a number the sizing still wants.
#include "ui/form/Orvane_CalcDlg.h"

#include "ui/form/MainFormBindings.h"

#include <algorithm>
#include <array>

using namespace MainFormBindings;

namespace {

struct MixPick {
    int nId;
    int32_t CMix::*wanted;
    CChoiceList CCapacityModel::*list;
};

// Phones and instances before the calls they allow, calls before the recording of them, AA
// instances before the calls to them: raised in this order, every pick fits beside the ones
// before it when the whole mix fits.
constexpr std::array<MixPick, 10> kRaiseOrder = {{
    {1011, &CMix::nIpPhones, &CCapacityModel::m_listIpPhones},
    {1017, &CMix::nAnalogPhones, &CCapacityModel::m_listAnalogPhones},
    {1068, &CMix::nAa, &CCapacityModel::m_listAa},
    {1016, &CMix::nVirtualExt, &CCapacityModel::m_listVirtualExt},
    {1025, &CMix::nTrunkCalls, &CCapacityModel::m_listTrunkCalls},
    {1028, &CMix::nWanCalls, &CCapacityModel::m_listWanCalls},
    {1029, &CMix::nFaxSessions, &CCapacityModel::m_listFaxSessions},
    {1018, &CMix::nVmSessions, &CCapacityModel::m_listVmSessions},
    {1015, &CMix::nAaCalls, &CCapacityModel::m_listAaCalls},
    {1030, &CMix::nRecordingSessions, &CCapacityModel::m_listRecordingSessions},
}};

constexpr int kG729KeyId = 1007;
constexpr int kRecordingKeyId = 1009;
constexpr int kIpPhonesKeyId = 1010;

// The picks, made through pick(control id, row) as a user would make them; model is the one
// those picks change, read again after each.
template <class Pick>
std::vector<CNotTaken> ApplySizingWith(const CCapacityModel& model, const CSizingTarget& target,
                                       Pick pick) {
    auto pickIfOther = [&](int nId, const CChoiceList& list, int32_t nRow) {
        if (nRow >= 0 && list.GetCurSel() != nRow) {
            pick(nId, nRow);
        }
    };
    pickIfOther(kLanguageId, model.m_listLanguage, target.nLanguage);
    // A model without external memory greys the list with its choice in it: settle it first.
    if (model.m_listExternalMemory.IsEnabled() &&
        model.m_listExternalMemory.GetCurSel() > target.mix.nExternalMemoryIndex) {
        pick(kExternalMemoryId, target.mix.nExternalMemoryIndex);
    }
    pickIfOther(kProductId, model.m_listProduct, target.nProduct);
    // Numbers above the sizing's come down first, last in the raise order first: lowering a
    // choice only frees room, and the raises below then never meet a choice in their way.
    for (auto it = kRaiseOrder.rbegin(); it != kRaiseOrder.rend(); ++it) {
        const CChoiceList& list = model.*(it->list);
        if (list.GetCurSel() > target.mix.*(it->wanted)) {
            pick(it->nId, target.mix.*(it->wanted));
        }
    }
    pickIfOther(kG729KeyId, model.m_listG729Key, target.nG729KeyIndex);
    pickIfOther(kIpPhonesKeyId, model.m_listIpPhonesKey, target.nIpPhonesKeyIndex);
    pickIfOther(kRecordingKeyId, model.m_listRecordingKey, target.nRecordingKeyIndex);
    if (model.m_listExternalMemory.IsEnabled()) {
        pickIfOther(
            kExternalMemoryId, model.m_listExternalMemory,
            std::min(target.mix.nExternalMemoryIndex, model.m_listExternalMemory.GetCount() - 1));
    }

    std::vector<CNotTaken> notTaken;
    for (const MixPick& pick : kRaiseOrder) {
        const CChoiceList& list = model.*(pick.list);
        const int32_t nWanted = target.mix.*(pick.wanted);
        // A list offers 0 up to its bound, so its last row is the most it takes now.
        pickIfOther(pick.nId, list, std::min(nWanted, list.GetCount() - 1));
        if (list.GetCurSel() != nWanted) {
            notTaken.push_back({pick.nId, nWanted, list.GetCurSel()});
        }
    }
    const int32_t nMemory = model.m_listExternalMemory.GetCurSel();
    if (target.mix.nExternalMemoryIndex > 0 && nMemory != target.mix.nExternalMemoryIndex) {
        notTaken.push_back({kExternalMemoryId, target.mix.nExternalMemoryIndex, nMemory});
    }
    return notTaken;
}

} // namespace

std::vector<CNotTaken> COrvane_CalcDlg::ApplySizing(const CSizingTarget& target) {
    return ApplySizingWith(m_model, target, [this](int nId, int nRow) { PickAsUser(nId, nRow); });
}

std::vector<CNotTaken> ApplySizingToModel(CCapacityModel& model, const CSizingTarget& target) {
    // What CForm::PickAsUser does, without a form: rows a list does not offer and greyed lists
    // are left alone; the pick sets the row and runs the list's event.
    auto pick = [&model](int nId, int nRow) {
        for (const ListBinding& binding : kLists) {
            CChoiceList& list = model.*binding.list;
            if (binding.id != nId || !list.IsEnabled() || nRow < 0 || nRow >= list.GetCount()) {
                continue;
            }
            list.SetCurSel(nRow);
            if (binding.event != nullptr) {
                (model.*binding.event)();
            }
        }
    };
    return ApplySizingWith(model, target, pick);
}

std::vector<CNotTaken> COrvane_CalcDlg::ApplyAsOneAction(const CSizingTarget& target) {
    // One undo step; the form then has the focus on its product list, whose note says what
    // the picks lowered.
    std::vector<CNotTaken> notTaken;
    RunAsOneAction(kProductId, [&] { notTaken = ApplySizing(target); });
    return notTaken;
}

void COrvane_CalcDlg::ShowOutcome(const QString& text) {
    const QString lowered = LoweredNote();
    ShowNote(kProductId, lowered.isEmpty() ? text : lowered + u'\n' + text);
}
