// Bringing a whole sizing to a model through the user's own picks, in an order in which no
// pick lowers a number the sizing still wants.
#include "core/SizingTarget.h"

#include "model/MixFields.h"
#include "model/Recommendation.h"
#include "model/RequirementFit.h"

#include <algorithm>
#include <array>

namespace {

// Phones and instances before the calls they allow, calls before the recording of them, AA
// instances before the calls to them: raised in this order, every pick fits beside the ones
// before it when the whole mix fits.
constexpr std::array<int32_t CMix::*, kMixFieldCount> kRaiseOrder = {
    &CMix::nIpPhones,   &CMix::nAnalogPhones,     &CMix::nAa,          &CMix::nVirtualExt,
    &CMix::nTrunkCalls, &CMix::nWanCalls,         &CMix::nFaxSessions, &CMix::nVmSessions,
    &CMix::nAaCalls,    &CMix::nRecordingSessions};

// Every number of the mix once: a number added to the mix's table needs its place here.
constexpr bool RaisesEachNumberOnce() {
    for (const CMixField& field : kMixFields) {
        int nSeen = 0;
        for (int32_t CMix::*value : kRaiseOrder) {
            nSeen += value == field.value ? 1 : 0;
        }
        if (nSeen != 1) {
            return false;
        }
    }
    return true;
}
static_assert(RaisesEachNumberOnce());

struct CListEvent {
    ChoiceListMember list;
    void (CCapacityModel::*event)();
};

// The event a pick in each list runs (the language list has none: the form serves it).
constexpr std::array<CListEvent, 15> kEvents = {{
    {&CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged},
    {&CCapacityModel::m_listG729Key, &CCapacityModel::OnG729KeyChanged},
    {&CCapacityModel::m_listRecordingKey, &CCapacityModel::OnRecordingKeyChanged},
    {&CCapacityModel::m_listIpPhonesKey, &CCapacityModel::OnIpPhonesKeyChanged},
    {&CCapacityModel::m_listIpPhones, &CCapacityModel::OnIpPhonesChanged},
    {&CCapacityModel::m_listExternalMemory, &CCapacityModel::OnExternalMemoryChanged},
    {&CCapacityModel::m_listAaCalls, &CCapacityModel::OnAaCallsChanged},
    {&CCapacityModel::m_listVirtualExt, &CCapacityModel::OnVirtualExtChanged},
    {&CCapacityModel::m_listAnalogPhones, &CCapacityModel::OnAnalogPhonesChanged},
    {&CCapacityModel::m_listVmSessions, &CCapacityModel::OnVmSessionsChanged},
    {&CCapacityModel::m_listTrunkCalls, &CCapacityModel::OnTrunkCallsChanged},
    {&CCapacityModel::m_listWanCalls, &CCapacityModel::OnWanCallsChanged},
    {&CCapacityModel::m_listFaxSessions, &CCapacityModel::OnFaxSessionsChanged},
    {&CCapacityModel::m_listRecordingSessions, &CCapacityModel::OnRecordingSessionsChanged},
    {&CCapacityModel::m_listAa, &CCapacityModel::OnAaChanged},
}};

} // namespace

std::vector<CNotTaken> ApplySizingWith(const CCapacityModel& model, const CSizingTarget& target,
                                       const ListPick& pick) {
    auto pickIfOther = [&](ChoiceListMember list, int32_t nRow) {
        if (nRow >= 0 && (model.*list).GetCurSel() != nRow) {
            pick(list, nRow);
        }
    };
    const ChoiceListMember memory = &CCapacityModel::m_listExternalMemory;
    if (target.language) {
        pickIfOther(&CCapacityModel::m_listLanguage, Labels::RowOf(*target.language));
    }
    // A model without external memory greys the list with its choice in it: settle it first.
    if (model.m_listExternalMemory.IsEnabled() &&
        model.m_listExternalMemory.GetCurSel() > target.mix.nExternalMemoryIndex) {
        pick(memory, target.mix.nExternalMemoryIndex);
    }
    pickIfOther(&CCapacityModel::m_listProduct, target.nProduct);
    // Numbers above the sizing's come down first, last in the raise order first: lowering a
    // choice only frees room, and the raises below then never meet a choice in their way.
    for (auto it = kRaiseOrder.rbegin(); it != kRaiseOrder.rend(); ++it) {
        const ChoiceListMember list = ListOfMixNumber(*it);
        if ((model.*list).GetCurSel() > target.mix.**it) {
            pick(list, target.mix.**it);
        }
    }
    pickIfOther(&CCapacityModel::m_listG729Key, target.nG729KeyIndex);
    pickIfOther(&CCapacityModel::m_listIpPhonesKey, target.nIpPhonesKeyIndex);
    pickIfOther(&CCapacityModel::m_listRecordingKey, target.nRecordingKeyIndex);
    if (model.m_listExternalMemory.IsEnabled()) {
        pickIfOther(memory, std::min(target.mix.nExternalMemoryIndex,
                                     model.m_listExternalMemory.GetCount() - 1));
    }

    std::vector<CNotTaken> notTaken;
    for (int32_t CMix::*value : kRaiseOrder) {
        const ChoiceListMember member = ListOfMixNumber(value);
        const CChoiceList& list = model.*member;
        const int32_t nWanted = target.mix.*value;
        // A list offers 0 up to its bound, so its last row is the most it takes now.
        pickIfOther(member, std::min(nWanted, list.GetCount() - 1));
        if (list.GetCurSel() != nWanted) {
            notTaken.push_back({member, nWanted, list.GetCurSel()});
        }
    }
    const int32_t nMemory = model.m_listExternalMemory.GetCurSel();
    if (target.mix.nExternalMemoryIndex > 0 && nMemory != target.mix.nExternalMemoryIndex) {
        notTaken.push_back({memory, target.mix.nExternalMemoryIndex, nMemory});
    }
    return notTaken;
}

std::vector<CNotTaken> ApplySizingToModel(CCapacityModel& model, const CSizingTarget& target) {
    // What a user's pick does on a form: rows a list does not offer and greyed lists are left
    // alone; the pick sets the row and runs the list's event.
    auto pick = [&model](ChoiceListMember member, int32_t nRow) {
        CChoiceList& list = model.*member;
        if (!list.IsEnabled() || nRow < 0 || nRow >= list.GetCount()) {
            return;
        }
        list.SetCurSel(nRow);
        for (const CListEvent& e : kEvents) {
            if (e.list == member) {
                (model.*e.event)();
            }
        }
    };
    return ApplySizingWith(model, target, pick);
}

ChoiceListMember ListOfMixNumber(int32_t CMix::*value) {
    const CMixField* field = MixFieldOf(value);
    return field != nullptr ? field->list : nullptr;
}

CSizingTarget TargetForModel(const CRequirementEvaluation& evaluation, int32_t nProduct) {
    const CRequirementRow& row = evaluation.rows[static_cast<size_t>(nProduct)];
    const CModelFit& keys = KeysFitOf(row);
    CSizingTarget target;
    target.nProduct = nProduct;
    target.nIpPhonesKeyIndex = IpPhonesKeyIndexFor(keys);
    target.nRecordingKeyIndex = RecordingKeyIndexFor(keys);
    target.nG729KeyIndex = G729KeyIndexFor(keys);
    target.mix = evaluation.requirement;
    return target;
}
