#pragma once

#include "model/CallRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What tells two call records apart, to find a call that two files both hold: the same
// identifier where both rows give one, else the same start, duration and route. Files of
// consecutive periods share no call (a call crossing from one into the next is in one of
// them only), so they join; two exports of the same days share every call.
struct CSameCall {
    int64_t nStart = 0;
    int64_t nDurationMs = 0;
    ECallRoute eRoute = ECallRoute::Trunk;
    bool bById = false; // found by its identifier
};

class CCallIdentities {
public:
    // One row of the file at hand; id empty where it gives none.
    void Add(const CCallRecord& record, std::string_view id);
    // Once the file is read: sorts what it holds and counts the rows that repeat another row
    // of the same file.
    int64_t Finish();
    // The first call of this file (Finish()ed) that the other set also holds.
    std::optional<CSameCall> FoundIn(const CCallIdentities& other) const;
    // The calls of a file taken, kept to compare the next files with.
    void Absorb(const CCallIdentities& file);

private:
    struct CTime {
        int64_t nStart;
        uint32_t nDurationMs;
        uint8_t nRoute;
        bool bHasId;
        auto operator<=>(const CTime&) const = default;
        bool SameCall(const CTime& o) const {
            return nStart == o.nStart && nDurationMs == o.nDurationMs && nRoute == o.nRoute;
        }
    };
    struct CId {
        uint64_t nHash1;
        uint64_t nHash2;
        int64_t nStart; // of the call, to name it
        auto operator<=>(const CId&) const = default;
        bool SameId(const CId& o) const { return nHash1 == o.nHash1 && nHash2 == o.nHash2; }
    };
    std::vector<CTime> m_times;
    std::vector<CId> m_ids;
};
