#include "model/SameCalls.h"

#include <algorithm>
#include <tuple>

namespace {

// Two unrelated 64-bit hashes of an identifier: two different identifiers share both only
// with a chance far below one in a million million million.
uint64_t Fnv1a(std::string_view s) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : s) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return h;
}

uint64_t Polynomial(std::string_view s) {
    uint64_t h = static_cast<uint64_t>(s.size());
    for (const char c : s) {
        h = h * 0x9E3779B97F4A7C15ull + static_cast<unsigned char>(c) + 1;
        h ^= h >> 29;
    }
    return h;
}

} // namespace

void CCallIdentities::Add(const CCallRecord& record, std::string_view id) {
    m_times.push_back({record.nStart, static_cast<uint32_t>(record.nDurationMs),
                       static_cast<uint8_t>(record.eRoute), !id.empty()});
    if (!id.empty()) {
        m_ids.push_back({Fnv1a(id), Polynomial(id), record.nStart});
    }
}

int64_t CCallIdentities::Finish() {
    std::sort(m_times.begin(), m_times.end());
    std::sort(m_ids.begin(), m_ids.end());
    int64_t nRepeated = 0;
    for (size_t i = 1; i < m_ids.size(); ++i) {
        nRepeated += m_ids[i].SameId(m_ids[i - 1]) ? 1 : 0;
    }
    // Rows without an identifier repeat a row of the same time; in a group of equals, those
    // with an identifier sort last, so one without is the group's first only when none has
    // one.
    for (size_t i = 0; i < m_times.size();) {
        size_t j = i;
        int64_t nWithout = 0;
        bool bWithId = false;
        for (; j < m_times.size() && m_times[j].SameCall(m_times[i]); ++j) {
            nWithout += m_times[j].bHasId ? 0 : 1;
            bWithId = bWithId || m_times[j].bHasId;
        }
        nRepeated += bWithId ? nWithout : std::max<int64_t>(nWithout - 1, 0);
        i = j;
    }
    return nRepeated;
}

std::optional<CSameCall> CCallIdentities::FoundIn(const CCallIdentities& other) const {
    std::optional<CSameCall> found;
    auto earlier = [&found](const CSameCall& call) {
        if (!found || call.nStart < found->nStart) {
            found = call;
        }
    };
    // By identifier, where both give one.
    for (size_t i = 0, k = 0; i < m_ids.size() && k < other.m_ids.size();) {
        if (m_ids[i].SameId(other.m_ids[k])) {
            earlier({m_ids[i].nStart, -1, ECallRoute::Trunk, true});
            ++i;
        } else if (std::tie(m_ids[i].nHash1, m_ids[i].nHash2) <
                   std::tie(other.m_ids[k].nHash1, other.m_ids[k].nHash2)) {
            ++i;
        } else {
            ++k;
        }
    }
    // By time where either gives none.
    for (const CTime& t : m_times) {
        const CTime lowest{t.nStart, t.nDurationMs, t.nRoute, false};
        for (auto it = std::lower_bound(other.m_times.begin(), other.m_times.end(), lowest);
             it != other.m_times.end() && it->SameCall(t); ++it) {
            if (!t.bHasId || !it->bHasId) {
                earlier({t.nStart, t.nDurationMs, static_cast<ECallRoute>(t.nRoute), false});
                break;
            }
        }
        if (found && found->nStart <= t.nStart) {
            break;
        }
    }
    return found;
}

void CCallIdentities::Absorb(const CCallIdentities& file) {
    auto merge = [](auto& mine, const auto& theirs) {
        const size_t nMine = mine.size();
        mine.insert(mine.end(), theirs.begin(), theirs.end());
        std::inplace_merge(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(nMine),
                           mine.end());
    };
    merge(m_times, file.m_times);
    merge(m_ids, file.m_ids);
}
