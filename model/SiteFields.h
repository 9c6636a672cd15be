#pragma once

#include "model/Project.h"
#include "model/Requirement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A site's record beside its numbers: the texts the user gives it and its place in a
// project. Every reader and writer takes a field's name, member and range from this one
// table, so that a field added here is read, kept and written everywhere its places say.

// How long a one-line text and the notes may be, in characters (Unicode code points).
inline constexpr int32_t kSiteMaxChars = 200;
inline constexpr int32_t kNotesMaxChars = 100000;

// In the table's order; a new field goes at the end.
enum class ESiteField : uint8_t {
    Site,
    Notes,
    Customer,
    PreparedBy,
    Reference,
    Role,
    BreakoutShare,
    Contact,
    ContactPhone,
};

enum class ESiteFieldKind : uint8_t {
    Text,  // a text of the request
    Role,  // the site's role in its project
    Share, // the branch's breakout share
};

// Where a field is kept and said.
enum ESiteFieldPlace : uint8_t {
    kInRequest = 1 << 0,     // the sizing file's request (and each site of a project file)
    kWrittenEmpty = 1 << 1,  // written even when empty (the others only where they say something)
    kInProjectSite = 1 << 2, // a project file's site, beside its sizing
    kCsvColumn = 1 << 3,     // a column of the site CSV
    kInFit = 1 << 4,         // the fit output for scripts and people
    kWhoLine = 1 << 5,       // one line of whom the sizing is for, by and with: beside the
                             // customer in the window, a line each atop the summary and report
};

struct CSiteField {
    ESiteField id;
    // The one name of the field in sizing and project files, the site CSV and the fit output.
    const char* name;
    ESiteFieldKind kind;
    uint8_t places;
    std::string CSizingRequest::*text = nullptr; // Text: the request's member
    int32_t nMaxChars = 0;                       // Text: its limit
    // Text: the sizing file's version that first holds it, which a file holding it says.
    int32_t nSinceVersion = 1;
    double dMin = 0.0; // Share: its range, both ends included
    double dMax = 0.0;
};

// clang-format off
inline constexpr std::array<CSiteField, 9> kSiteFields = {{
    {ESiteField::Site, "site", ESiteFieldKind::Text, kInRequest | kWrittenEmpty | kCsvColumn | kInFit,
     &CSizingRequest::strSite, kSiteMaxChars},
    {ESiteField::Notes, "notes", ESiteFieldKind::Text, kInRequest | kWrittenEmpty,
     &CSizingRequest::strNotes, kNotesMaxChars},
    {ESiteField::Customer, "customer", ESiteFieldKind::Text, kInRequest | kWhoLine,
     &CSizingRequest::strCustomer, kSiteMaxChars},
    {ESiteField::PreparedBy, "prepared_by", ESiteFieldKind::Text, kInRequest | kWhoLine,
     &CSizingRequest::strPreparedBy, kSiteMaxChars},
    {ESiteField::Reference, "reference", ESiteFieldKind::Text, kInRequest | kWhoLine,
     &CSizingRequest::strReference, kSiteMaxChars},
    {ESiteField::Role, "role", ESiteFieldKind::Role, kInProjectSite | kCsvColumn | kInFit},
    {ESiteField::BreakoutShare, "breakout_share", ESiteFieldKind::Share, kInProjectSite | kCsvColumn | kInFit,
     nullptr, 0, 1, 0.0, 1.0},
    {ESiteField::Contact, "contact", ESiteFieldKind::Text, kInRequest | kCsvColumn | kInFit | kWhoLine,
     &CSizingRequest::strContact, kSiteMaxChars, 6},
    {ESiteField::ContactPhone, "contact_phone", ESiteFieldKind::Text,
     kInRequest | kCsvColumn | kInFit | kWhoLine, &CSizingRequest::strContactPhone, kSiteMaxChars, 6},
}};
// clang-format on

inline constexpr size_t kSiteFieldCount = kSiteFields.size();

constexpr bool SiteFieldsInOrder() {
    for (size_t i = 0; i < kSiteFields.size(); ++i) {
        if (static_cast<size_t>(kSiteFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(SiteFieldsInOrder(), "each field at its id's place");

constexpr const CSiteField& SiteField(ESiteField id) {
    return kSiteFields[static_cast<size_t>(id)];
}

// The newest sizing file version a field needs.
constexpr int32_t SiteFieldsVersion() {
    int32_t n = 1;
    for (const CSiteField& f : kSiteFields) {
        n = f.nSinceVersion > n ? f.nSinceVersion : n;
    }
    return n;
}

// The lowest sizing file version that holds the request's texts (1 when none needs more).
int32_t VersionOfTexts(const CSizingRequest& request);

// The role's names, in ESiteRole order.
inline constexpr std::array<const char*, 2> kSiteRoleNames = {"branch", "hub"};
const char* RoleName(ESiteRole role);
// The role of its exact name; false for any other.
bool RoleOf(std::string_view name, ESiteRole* pRole);

// The project's own texts: the project file's "project" object, in its order. Each is named
// and limited as the site's field it is given; those the site shown gives (customer,
// prepared by, reference) follow it: the project is for whom its site says.
struct CProjectField {
    ESiteField field;
    std::string CProjectInfo::*text;
    bool bFromSite;
};

inline constexpr std::array<CProjectField, 4> kProjectFields = {{
    {ESiteField::Customer, &CProjectInfo::strCustomer, true},
    {ESiteField::PreparedBy, &CProjectInfo::strPreparedBy, true},
    {ESiteField::Reference, &CProjectInfo::strReference, true},
    {ESiteField::Notes, &CProjectInfo::strNotes, false},
}};

// The fields the site shown gives its project, from one to the other.
void TakeProjectFields(CProjectInfo& to, const CSizingRequest& from);
void TakeProjectFields(CSizingRequest& to, const CProjectInfo& from);
void TakeProjectFields(CSizingRequest& to, const CSizingRequest& from);
