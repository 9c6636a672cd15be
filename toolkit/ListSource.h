#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a drop-down list shows, as the toolkit sees it: the rows, the current row (-1 for
// none) and whether the list can be used. The form's data adapts its own list type to this,
// so the toolkit knows no calculator type.
class CListSource {
public:
    virtual const std::vector<std::string>& Items() const = 0;
    virtual int32_t GetCurSel() const = 0;
    virtual void SetCurSel(int32_t nIndex) = 0;
    virtual bool IsEnabled() const = 0;

protected:
    CListSource() = default;
    CListSource(const CListSource&) = default;
    CListSource& operator=(const CListSource&) = default;
    ~CListSource() = default;
};
