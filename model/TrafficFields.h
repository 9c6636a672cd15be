#pragma once

#include "model/Requirement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

// A site's busy-hour traffic as a record: each field with the name sizing files give it,
// where its value is kept, the range a file may hold and where the site CSV and the fit
// output place it. Every reader and writer of a request's traffic goes through this table;
// the names of the ways of giving traffic and of the loss models are io/TrafficNames'.

// In the table's order: the order the fields came, in which a sizing file's are checked.
enum class ETrafficField : uint8_t {
    Users,
    ByCalls,
    ErlangsPerUser,
    CallsPerUser,
    MinutesPerCall,
    TrunkShare,
    Grade,
    Given,
    Minutes,
    WorkingDays,
    BusyHourFactor,
    InternalShare,
    Model,
    Recall,
};

// What a field's value is.
enum class ETrafficValue : uint8_t {
    Whole,
    Real,
    Flag,
    Given, // a way of giving traffic, by its name
    Model, // a loss model or "auto", by its name
};

// A number's range: both ends taken unless one is left out.
enum ETrafficRangeEnd : uint8_t {
    kLowOut = 1 << 0,
    kHighOut = 1 << 1,
};
struct CTrafficRange {
    double dMin = 0.0;
    double dMax = 0.0;
    uint8_t out = 0; // ETrafficRangeEnd
};

enum ETrafficFieldPlace : uint8_t {
    // A sizing file writes it only where it differs from the default, which is what a file
    // from before it means (so older programs still read the file).
    kWrittenWhereSet = 1 << 0,
};

using CTrafficMember =
    std::variant<int32_t CTrafficInput::*, double CTrafficInput::*, bool CTrafficInput::*,
                 ETrafficGiven CTrafficInput::*, ETrafficModelPick CTrafficInput::*>;

struct CTrafficField {
    ETrafficField id;
    const char* name; // in sizing files, the site CSV (unless csvName says) and the fit output
    ETrafficValue value;
    CTrafficMember member;
    CTrafficRange range; // Whole and Real: what a sizing file may hold
    uint8_t places = 0;
    int8_t nFilePlace = -1;        // its place in a sizing file's "traffic" object
    int8_t nCsvColumn = -1;        // its place among the site CSV's traffic columns (-1: none)
    int8_t nFitPlace = -1;         // its place in the fit output's traffic (-1: not written)
    const char* csvName = nullptr; // the column's name, where it is not the field's
    CTrafficRange csvRange = {};   // what the column's cells take
};

inline constexpr CTrafficRange kShareRange = {0.0, 1.0};
inline constexpr CTrafficRange kGradeRange = {0.0, 1.0, kLowOut | kHighOut};

// id, name, value, member, range, places, place in the file, CSV column, place in the fit
// output, the column's own name and range. by_calls, as before "given" came, says busy-hour
// calls; "given" the other ways where it is false. The CSV's minutes are a day's (their column
// says the traffic is given so), a file's a day's or a month's.
// clang-format off
inline constexpr std::array<CTrafficField, 14> kTrafficFields = {{
    {ETrafficField::Users, "users", ETrafficValue::Whole, &CTrafficInput::nUsers,
     {0.0, kUsersMax}, 0, 0, 0, 0, nullptr, {0.0, kUsersMax}},
    {ETrafficField::ByCalls, "by_calls", ETrafficValue::Flag, &CTrafficInput::bByCalls,
     {}, 0, 1, -1, -1},
    {ETrafficField::ErlangsPerUser, "erlangs_per_user", ETrafficValue::Real, &CTrafficInput::dErlangsPerUser,
     kShareRange, 0, 2, 1, 1, nullptr, kShareRange},
    {ETrafficField::CallsPerUser, "calls_per_user", ETrafficValue::Real, &CTrafficInput::dCallsPerUser,
     {0.0, 3600.0}, 0, 3, -1, -1},
    {ETrafficField::MinutesPerCall, "minutes_per_call", ETrafficValue::Real, &CTrafficInput::dMinutesPerCall,
     {0.0, 60.0}, 0, 4, -1, -1},
    {ETrafficField::TrunkShare, "trunk_share", ETrafficValue::Real, &CTrafficInput::dTrunkShare,
     kShareRange, 0, 5, 2, 2, nullptr, kShareRange},
    {ETrafficField::Grade, "gos", ETrafficValue::Real, &CTrafficInput::dGrade,
     kGradeRange, 0, 6, 3, 3, nullptr, kGradeRange},
    {ETrafficField::Given, "given", ETrafficValue::Given, &CTrafficInput::eGiven,
     {}, kWrittenWhereSet, 7, -1, -1},
    {ETrafficField::Minutes, "minutes", ETrafficValue::Real, &CTrafficInput::dMinutes,
     {0.0, 44640.0}, kWrittenWhereSet, 8, 5, -1, "minutes_per_day", {0.0, 1440.0}},
    {ETrafficField::WorkingDays, "working_days", ETrafficValue::Whole, &CTrafficInput::nWorkingDays,
     {1.0, 31.0}, kWrittenWhereSet, 12, -1, -1},
    {ETrafficField::BusyHourFactor, "busy_hour_factor", ETrafficValue::Real, &CTrafficInput::dBusyHourFactor,
     {0.0, 1.0, kLowOut}, kWrittenWhereSet, 9, 6, -1, nullptr, {0.0, 1.0, kLowOut}},
    {ETrafficField::InternalShare, "internal_share", ETrafficValue::Real, &CTrafficInput::dInternalShare,
     kShareRange, kWrittenWhereSet, 10, 4, -1, nullptr, kShareRange},
    {ETrafficField::Model, "model", ETrafficValue::Model, &CTrafficInput::eModel,
     {}, kWrittenWhereSet, 13, 7, -1, "traffic_model"},
    {ETrafficField::Recall, "recall", ETrafficValue::Real, &CTrafficInput::dRecall,
     kShareRange, kWrittenWhereSet, 11, 8, -1, nullptr, kShareRange},
}};
// clang-format on

inline constexpr size_t kTrafficFieldCount = kTrafficFields.size();

constexpr const CTrafficField& TrafficField(ETrafficField id) {
    return kTrafficFields[static_cast<size_t>(id)];
}

// The name of a field's site CSV column.
constexpr const char* TrafficColumnName(const CTrafficField& field) {
    return field.csvName != nullptr ? field.csvName : field.name;
}

// Where a field's value is kept, as a T; nullptr where it is not a T.
template <typename T> T* TrafficValue(CTrafficInput& traffic, const CTrafficField& field) {
    const auto* p = std::get_if<T CTrafficInput::*>(&field.member);
    return p != nullptr ? &(traffic.**p) : nullptr;
}

template <typename T>
const T* TrafficValue(const CTrafficInput& traffic, const CTrafficField& field) {
    const auto* p = std::get_if<T CTrafficInput::*>(&field.member);
    return p != nullptr ? &(traffic.**p) : nullptr;
}

// The fields one format places, in its order (a sizing file's object, the site CSV's
// columns, the fit output's traffic), by their places 0, 1, 2 ... in the table.
template <int8_t CTrafficField::*Place> constexpr size_t TrafficPlaceCount() {
    size_t n = 0;
    for (const CTrafficField& field : kTrafficFields) {
        n += field.*Place >= 0 ? 1 : 0;
    }
    return n;
}

template <int8_t CTrafficField::*Place> constexpr bool TrafficPlacesEachOnce() {
    for (size_t n = 0; n < TrafficPlaceCount<Place>(); ++n) {
        int nHolders = 0;
        for (const CTrafficField& field : kTrafficFields) {
            nHolders += field.*Place == static_cast<int8_t>(n) ? 1 : 0;
        }
        if (nHolders != 1) {
            return false;
        }
    }
    return true;
}

template <int8_t CTrafficField::*Place>
constexpr std::array<ETrafficField, TrafficPlaceCount<Place>()> TrafficFieldsInPlace() {
    static_assert(TrafficPlacesEachOnce<Place>(), "places 0, 1, 2 ... each held by one field");
    std::array<ETrafficField, TrafficPlaceCount<Place>()> fields{};
    for (const CTrafficField& field : kTrafficFields) {
        if (field.*Place >= 0) {
            fields[static_cast<size_t>(field.*Place)] = field.id;
        }
    }
    return fields;
}

inline constexpr auto kTrafficFileFields = TrafficFieldsInPlace<&CTrafficField::nFilePlace>();
inline constexpr auto kTrafficCsvFields = TrafficFieldsInPlace<&CTrafficField::nCsvColumn>();
inline constexpr auto kTrafficFitFields = TrafficFieldsInPlace<&CTrafficField::nFitPlace>();
static_assert(kTrafficFileFields.size() == kTrafficFieldCount, "a file holds every field");

constexpr bool TrafficFieldsInOrder() {
    for (size_t i = 0; i < kTrafficFields.size(); ++i) {
        if (static_cast<size_t>(kTrafficFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TrafficFieldsInOrder(), "each field at its id's place");

// Each field keeps its value where its kind says, and a file's range leaves out both ends or
// neither (as its reader tells a range).
constexpr bool TrafficMembersFitValues() {
    for (const CTrafficField& field : kTrafficFields) {
        const auto& m = field.member;
        const bool bFits = field.value == ETrafficValue::Whole
                               ? std::holds_alternative<int32_t CTrafficInput::*>(m)
                           : field.value == ETrafficValue::Real
                               ? std::holds_alternative<double CTrafficInput::*>(m)
                           : field.value == ETrafficValue::Flag
                               ? std::holds_alternative<bool CTrafficInput::*>(m)
                           : field.value == ETrafficValue::Given
                               ? std::holds_alternative<ETrafficGiven CTrafficInput::*>(m)
                               : std::holds_alternative<ETrafficModelPick CTrafficInput::*>(m);
        if (!bFits) {
            return false;
        }
    }
    return true;
}
static_assert(TrafficMembersFitValues(), "each field's member of its kind's type");
