/*
 * Uses the kSiteFields and kProjectFields tables of member pointers to read and copy a request's
 * text fields. It finds the version the filled texts need and converts site roles to and from
 * their names. It also copies the project-level fields between a sizing request and project info,
 * or between two requests. Only fields flagged bFromSite are copied.
 */
#include "model/SiteFields.h"

#include <algorithm>

int32_t VersionOfTexts(const CSizingRequest& request) {
    // Starts at 1, so a request with no texts still reports version 1. Otherwise the result is the
    // highest nSinceVersion among the filled fields; filled fields from versions 2 and 3 give 3.
    int32_t n = 1;
    for (const CSiteField& f : kSiteFields) {
        // Entries without a text member are skipped.
        if (f.text != nullptr && !(request.*f.text).empty()) {
            n = std::max(n, f.nSinceVersion);
        }
    }
    return n;
}

const char* RoleName(ESiteRole role) {
    // Hub maps to entry 1, and every other role to entry 0.
    return kSiteRoleNames[role == ESiteRole::Hub ? 1 : 0];
}

bool RoleOf(std::string_view name, ESiteRole* pRole) {
    // Names must match exactly, case included. On a miss *pRole is left untouched.
    for (const ESiteRole role : {ESiteRole::Branch, ESiteRole::Hub}) {
        if (name == RoleName(role)) {
            *pRole = role;
            return true;
        }
    }
    return false;
}

void TakeProjectFields(CProjectInfo& to, const CSizingRequest& from) {
    for (const CProjectField& f : kProjectFields) {
        // Copies from the request into the project info. The two overloads below copy into a
        // request, from project info or from another request.
        if (f.bFromSite) {
            to.*f.text = from.*SiteField(f.field).text;
        }
    }
}

void TakeProjectFields(CSizingRequest& to, const CProjectInfo& from) {
    for (const CProjectField& f : kProjectFields) {
        if (f.bFromSite) {
            to.*SiteField(f.field).text = from.*f.text;
        }
    }
}

void TakeProjectFields(CSizingRequest& to, const CSizingRequest& from) {
    for (const CProjectField& f : kProjectFields) {
        if (f.bFromSite) {
            to.*SiteField(f.field).text = from.*SiteField(f.field).text;
        }
    }
}
