/*
 * Maps a link problem back to the table field it is reported at, and gives the fields a read link
 * left out the required field's value.
 */
#include "model/LinkFields.h"

const CLinkField* LinkFieldOfProblem(ELinkProblem problem) {
    if (problem == ELinkProblem::None) {
        return nullptr;
    }
    // Range fields are searched before conflicts, so a problem listed in both resolves to its
    // range field.
    for (const CLinkField& field : kLinkFields) {
        if (field.problem == problem) {
            return &field;
        }
    }
    for (const CLinkConflict& conflict : kLinkConflicts) {
        if (conflict.problem == problem) {
            return &LinkField(conflict.field);
        }
    }
    return nullptr;
}

void TakeRequiredWhereAbsent(CSiteLink& link, const std::array<bool, kLinkFieldCount>& given) {
    const double* pRequired = nullptr;
    // The last kRequired field stored as a double is the one taken; if there is none, pRequired
    // stays null and nothing is filled.
    for (const CLinkField& field : kLinkFields) {
        if ((field.places & kRequired) != 0) {
            pRequired = LinkValue<double>(link, field);
        }
    }
    for (const CLinkField& field : kLinkFields) {
        double* pValue = LinkValue<double>(link, field);
        // A missing downlink_kbps, for instance, takes uplink_kbps's value.
        if ((field.places & kAsRequired) != 0 && !given[static_cast<size_t>(field.id)] &&
            pValue != nullptr && pRequired != nullptr) {
            *pValue = *pRequired;
        }
    }
}
