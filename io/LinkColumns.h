#pragma once

#include "model/LinkFields.h"
#include "model/SiteLink.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The site CSV's optional link columns, one row at a time. A row gets a link when its
// uplink_kbps is given; the other columns then default to g711, 20 ms, ethernet, no tunnel,
// no compressed RTP, no MPLS label, the uplink's speed down and a 75 % voice share. A link
// column given without uplink_kbps is a problem, not silently dropped.

// A link column by its place among them: the link's table's fields with a CSV column
// (model/LinkFields.h), in their columns' order.
enum class ELinkColumn : int32_t { Count = static_cast<int32_t>(kLinkCsvFields.size()) };

inline constexpr std::array<const char*, kLinkCsvFields.size()> kLinkColumnNames = [] {
    std::array<const char*, kLinkCsvFields.size()> names{};
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = LinkField(kLinkCsvFields[i]).name;
    }
    return names;
}();

// What is wrong with a link cell, and in which column.
struct CLinkCellProblem {
    enum class EKind {
        NotNumber,
        NotWhole,      // negative or fractional
        NotFlag,       // not 0 or 1
        OutOfRange,    // strDetail: the range ("0–4")
        UnknownName,   // strDetail: the names allowed
        Conflict,      // strDetail: the reason, in English
        WithoutUplink, // a link column given without uplink_kbps (strDetail: its name)
    };
    ELinkColumn column{};
    EKind kind = EKind::NotNumber;
    std::string strDetail;
};

class CLinkRow {
public:
    void Clear();
    // One cell of the row (an empty one says nothing); false when it is bad on its own.
    bool Set(ELinkColumn column, std::string_view text, CLinkCellProblem* pProblem);
    // After the row's cells: the row's link, or none when it gave no uplink_kbps; false when
    // the cells do not make a link.
    bool Finish(std::optional<CSiteLink>* pLink, CLinkCellProblem* pProblem) const;

private:
    CSiteLink m_link;
    bool m_bAny = false;
    ELinkColumn m_firstGiven{};
    std::array<bool, kLinkFieldCount> m_given{}; // the fields whose cells were not empty
};
