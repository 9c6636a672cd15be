/*
 * Reads a CSV row's link cells into a CLinkRow. Set parses each trimmed cell by the value kind of
 * its column's field and marks the field given. Finish, once the row's cells are set, checks that
 * the required fields were given and validates the whole link with SiteLinkProblem. Failures come
 * back as false, with the column and kind in the optional CLinkCellProblem.
 */
#include "io/LinkColumns.h"

#include "io/LinkNames.h"
#include "io/NumberText.h"
#include "model/Trimmed.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using EKind = CLinkCellProblem::EKind;

bool Fail(CLinkCellProblem* p, ELinkColumn column, EKind kind, std::string detail = {}) {
    if (p != nullptr) {
        *p = {column, kind, std::move(detail)};
    }
    return false;
}

bool IsNumber(std::string_view s) {
    double d = 0;
    return ReadDouble(s, &d);
}

// A whole number of 0 or more; one too large for int32 reads as the largest, which every
// range refuses.
bool Whole(std::string_view s, ELinkColumn column, int32_t* pOut, CLinkCellProblem* p) {
    int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // s is never empty here, as Set returns early on an empty cell, and a leading minus makes the
    // cell not whole, even "-0".
    const bool bDigits = s.front() != '-' && ptr == s.data() + s.size();
    if (bDigits && (ec == std::errc::result_out_of_range ||
                    (ec == std::errc() && n > std::numeric_limits<int32_t>::max()))) {
        *pOut = std::numeric_limits<int32_t>::max();
        return true;
    }
    if (ec == std::errc() && bDigits) {
        *pOut = static_cast<int32_t>(n);
        return true;
    }
    // A cell that reads as a number but not a whole one, such as "2.5" or "-3", is NotWhole;
    // anything else is NotNumber.
    return Fail(p, column, IsNumber(s) ? EKind::NotWhole : EKind::NotNumber);
}

bool Real(std::string_view s, ELinkColumn column, double* pOut, CLinkCellProblem* p) {
    double d = 0;
    if (!ReadDouble(s, &d)) {
        return Fail(p, column, EKind::NotNumber);
    }
    *pOut = d;
    return true;
}

bool Flag(std::string_view s, ELinkColumn column, bool* pOut, CLinkCellProblem* p) {
    if (s == "0" || s == "1") {
        *pOut = s == "1";
        return true;
    }
    return Fail(p, column, EKind::NotFlag);
}

} // namespace

void CLinkRow::Clear() {
    *this = CLinkRow();
}

bool CLinkRow::Set(ELinkColumn column, std::string_view text, CLinkCellProblem* p) {
    text = Trimmed(text);
    const auto nColumn = static_cast<size_t>(column);
    // An empty cell leaves its field not given, and a column past the CSV's fields is ignored.
    if (text.empty() || nColumn >= kLinkCsvFields.size()) {
        return true;
    }
    // The first given column is kept so that a missing required field is reported at a cell the
    // row has.
    if (!m_bAny) {
        m_bAny = true;
        m_firstGiven = column;
    }
    const CLinkField& field = LinkField(kLinkCsvFields[nColumn]);
    m_given[static_cast<size_t>(field.id)] = true;
    switch (field.value) {
    case ELinkValue::Codec:
    case ELinkValue::LinkLayer:
    case ELinkValue::Tunnel:
        return LinkNameOf(field.value, text, &m_link.stack) ||
               Fail(p, column, EKind::UnknownName, LinkNamesOf(field.value));
    case ELinkValue::Whole:
        return Whole(text, column, LinkValue<int32_t>(m_link, field), p);
    case ELinkValue::Real:
        return Real(text, column, LinkValue<double>(m_link, field), p);
    case ELinkValue::Flag:
        return Flag(text, column, LinkValue<bool>(m_link, field), p);
    case ELinkValue::Ethernet:
        break; // no column: the link's name says the parts
    }
    return true;
}

bool CLinkRow::Finish(std::optional<CSiteLink>* pLink, CLinkCellProblem* p) const {
    pLink->reset();
    CSiteLink link = m_link;
    for (const CLinkField& field : kLinkFields) {
        if ((field.places & kRequired) != 0 && !m_given[static_cast<size_t>(field.id)]) {
            // A row with no link cells is no link: true with *pLink empty. With some cells but a
            // required one missing, it fails at the first given column, naming the missing field.
            return !m_bAny || Fail(p, m_firstGiven, EKind::WithoutUplink, field.name);
        }
    }
    TakeRequiredWhereAbsent(link, m_given);
    const ELinkProblem problem = SiteLinkProblem(link);
    if (problem != ELinkProblem::None) {
        const CLinkProblemPlace place = LinkProblemPlace(problem);
        const CLinkField* field = LinkFieldOfProblem(problem);
        // A problem whose field has no CSV column is reported at column 0.
        const ELinkColumn column{field != nullptr && field->nCsvColumn >= 0 ? field->nCsvColumn
                                                                            : 0};
        return Fail(p, column, place.bRange ? EKind::OutOfRange : EKind::Conflict, place.allowed);
    }
    *pLink = link;
    return true;
}
