#pragma once

#include "model/ChoiceList.h"
#include "toolkit/ListSource.h"

// Shows one of the model's choice lists in a toolkit drop-down. Made for the length of one
// binding; it holds only a reference, so making it costs nothing.
class CChoiceListSource final : public CListSource {
public:
    explicit CChoiceListSource(CChoiceList& list) : m_list(list) {}

    const std::vector<std::string>& Items() const override { return m_list.Items(); }
    int32_t GetCurSel() const override { return m_list.GetCurSel(); }
    void SetCurSel(int32_t nIndex) override { m_list.SetCurSel(nIndex); }
    bool IsEnabled() const override { return m_list.IsEnabled(); }

private:
    CChoiceList& m_list;
};
