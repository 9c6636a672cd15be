#include "model/CallRecords.h"

#include <algorithm>

namespace {

constexpr int64_t kHourMs = 3600 * 1000;
// Every time is counted in milliseconds from the start of year 0, so that it is never
// negative; that start is a midnight, so hours and days divide evenly from it.
constexpr int64_t kOriginHour = kMinCallTime / 3600;

uint64_t Event(int64_t nMs, int32_t nRoute, bool bEnd) {
    return (static_cast<uint64_t>(nMs) << 3) | (static_cast<uint64_t>(nRoute) << 1) |
           (bEnd ? 1u : 0u);
}
int64_t EventMs(uint64_t e) {
    return static_cast<int64_t>(e >> 3);
}
int32_t EventRoute(uint64_t e) {
    return static_cast<int32_t>((e >> 1) & 3);
}
bool EventEnds(uint64_t e) {
    return (e & 1) != 0;
}

// The hours and days of a sweep, worked out as they go by: the busiest hour of all, of each
// day with a start, and the traffic of each clock hour, per route.
class CHourFigures {
public:
    CHourFigures(CCallAnalysis& out, const std::vector<int64_t>& days) : m_out(out), m_days(days) {
        for (int32_t r = 0; r <= kAllRoutes; ++r) {
            m_dayBest[r].assign(days.size(), 0);
            if (out.routes[r].nRecords == 0) {
                continue;
            }
            // Without traffic, an hour is the day's first.
            out.routes[r].busiest = {(kOriginHour + days.front() * 24) * 3600, 0.0};
            for (const int64_t day : days) {
                out.routes[r].busiestByDay.push_back({(kOriginHour + day * 24) * 3600, 0.0});
            }
        }
    }

    // The traffic of the calls now under way, constant from nFrom to nTo.
    void Occupied(int64_t nFrom, int64_t nTo, const std::array<int64_t, kCallRouteCount>& now) {
        while (nFrom < nTo) {
            const int64_t hour = nFrom / kHourMs;
            const int64_t until = std::min(nTo, (hour + 1) * kHourMs);
            if (hour != m_nHour) {
                Flush();
                m_nHour = hour;
            }
            for (int32_t r = 0; r < kCallRouteCount; ++r) {
                m_hourMs[r] += now[r] * (until - nFrom);
            }
            nFrom = until;
        }
    }

    void Flush() {
        if (m_nHour < 0) {
            return;
        }
        m_hourMs[kAllRoutes] = m_hourMs[0] + m_hourMs[1] + m_hourMs[2];
        const int64_t day = m_nHour / 24;
        while (m_nDay < m_days.size() && m_days[m_nDay] < day) {
            ++m_nDay;
        }
        const bool bDayWithStarts = m_nDay < m_days.size() && m_days[m_nDay] == day;
        const int64_t hourStart = (kOriginHour + m_nHour) * 3600;
        for (int32_t r = 0; r <= kAllRoutes; ++r) {
            const int64_t ms = m_hourMs[r];
            m_byClockHour[r][m_nHour % 24] += ms;
            if (ms > m_best[r]) {
                m_best[r] = ms;
                m_out.routes[r].busiest = {hourStart, static_cast<double>(ms) / kHourMs};
            }
            if (bDayWithStarts && ms > m_dayBest[r][m_nDay]) {
                m_dayBest[r][m_nDay] = ms;
                m_out.routes[r].busiestByDay[m_nDay] = {hourStart,
                                                        static_cast<double>(ms) / kHourMs};
            }
        }
        m_hourMs = {};
        m_nHour = -1;
    }

    void Finish() {
        Flush();
        for (int32_t r = 0; r <= kAllRoutes; ++r) {
            CRouteAnalysis& route = m_out.routes[r];
            if (route.nRecords == 0) {
                continue;
            }
            for (int32_t h = 0; h < 24; ++h) {
                route.hourAverages[h] = static_cast<double>(m_byClockHour[r][h]) / kHourMs /
                                        static_cast<double>(m_days.size());
                if (route.nConsistentHour < 0 || route.hourAverages[h] > route.dConsistentErlangs) {
                    route.nConsistentHour = h;
                    route.dConsistentErlangs = route.hourAverages[h];
                }
            }
        }
    }

private:
    CCallAnalysis& m_out;
    const std::vector<int64_t>& m_days;
    int64_t m_nHour = -1;
    std::array<int64_t, kCallRouteCount + 1> m_hourMs{};
    std::array<int64_t, kCallRouteCount + 1> m_best{};
    std::array<std::array<int64_t, 24>, kCallRouteCount + 1> m_byClockHour{};
    std::array<std::vector<int64_t>, kCallRouteCount + 1> m_dayBest;
    size_t m_nDay = 0;
};

} // namespace

bool CallInRange(const CCallRecord& record) {
    const auto route = static_cast<int32_t>(record.eRoute);
    return record.nDurationMs >= 0 && record.nDurationMs <= kMaxCallMs &&
           record.nStart >= kMinCallTime && record.nStart <= kMaxCallTime && route >= 0 &&
           route < kCallRouteCount &&
           (record.nStart - kMinCallTime) * 1000 + record.nDurationMs <=
               (kMaxCallTime + 1 - kMinCallTime) * 1000;
}

bool CCallRecordAccumulator::Add(const CCallRecord& record) {
    if (!CallInRange(record) || m_nRecords >= kMaxKeptCalls) {
        return false;
    }
    const auto route = static_cast<int32_t>(record.eRoute);
    const int64_t start = (record.nStart - kMinCallTime) * 1000;
    const int64_t endSecond = record.nStart + (record.nDurationMs + 999) / 1000;
    m_nFirstStart = m_nRecords == 0 ? record.nStart : std::min(m_nFirstStart, record.nStart);
    m_nLastEnd = m_nRecords == 0 ? endSecond : std::max(m_nLastEnd, endSecond);
    ++m_nRecords;
    ++m_nRouteRecords[route];
    const CKeptCall call{(static_cast<uint64_t>(start) << 2) | static_cast<uint64_t>(route),
                         static_cast<uint32_t>(record.nDurationMs)};
    m_bSorted = m_calls.empty() || (m_bSorted && !CallsByStartLess(call, m_calls.back()));
    m_calls.push_back(call);
    return true;
}

void CCallRecordAccumulator::Merge(const CCallRecordAccumulator& other) {
    if (other.m_nRecords == 0) {
        return;
    }
    m_nFirstStart =
        m_nRecords == 0 ? other.m_nFirstStart : std::min(m_nFirstStart, other.m_nFirstStart);
    m_nLastEnd = m_nRecords == 0 ? other.m_nLastEnd : std::max(m_nLastEnd, other.m_nLastEnd);
    m_nRecords += other.m_nRecords;
    for (int32_t r = 0; r < kCallRouteCount; ++r) {
        m_nRouteRecords[r] += other.m_nRouteRecords[r];
    }
    // Through a copy's size, so that merging an accumulator into itself reads what it had.
    const size_t nTheirs = other.m_calls.size();
    m_calls.reserve(m_calls.size() + nTheirs);
    for (size_t i = 0; i < nTheirs; ++i) {
        m_calls.push_back(other.m_calls[i]);
    }
    m_bSorted = false;
}

bool CallsByStartLess(const CKeptCall& a, const CKeptCall& b) {
    if (a.StartMs() != b.StartMs()) {
        return a.StartMs() < b.StartMs();
    }
    return a.nDurationMs != b.nDurationMs ? a.nDurationMs < b.nDurationMs : a.nKey < b.nKey;
}

int64_t ClockSecondOfMs(int64_t nMs) {
    return nMs / 1000 + kMinCallTime;
}

const std::vector<CKeptCall>& CCallRecordAccumulator::CallsByStart() const {
    if (!m_bSorted) {
        std::sort(m_calls.begin(), m_calls.end(), CallsByStartLess);
        m_bSorted = true;
    }
    return m_calls;
}

CCallAnalysis CCallRecordAccumulator::Analyse() const {
    CCallAnalysis out;
    out.nRecords = m_nRecords;
    out.nFirstStart = m_nFirstStart;
    out.nLastEnd = m_nLastEnd;
    for (int32_t r = 0; r < kCallRouteCount; ++r) {
        out.routes[r].nRecords = m_nRouteRecords[r];
    }
    out.routes[kAllRoutes].nRecords = m_nRecords;
    if (m_nRecords == 0) {
        return out;
    }
    const std::vector<CKeptCall>& calls = CallsByStart();
    std::vector<int64_t> days; // with a start, from the start of year 0
    for (const CKeptCall& c : calls) {
        const int64_t day = c.StartMs() / (24 * kHourMs);
        if (days.empty() || days.back() != day) {
            days.push_back(day);
        }
    }
    // The ends apart (8 bytes a call while analysed); the starts are the calls' own order.
    std::vector<uint64_t> ends;
    ends.reserve(calls.size());
    for (const CKeptCall& c : calls) {
        ends.push_back(Event(c.EndMs(), c.Route(), true));
    }
    std::sort(ends.begin(), ends.end());
    size_t nStart = 0;
    size_t nEnd = 0;
    // The next start or end, whichever comes first.
    auto next = [&](uint64_t* pEvent) {
        const bool bStart = nStart < calls.size();
        const bool bEnd = nEnd < ends.size();
        if (!bStart && !bEnd) {
            return false;
        }
        const uint64_t s =
            bStart ? Event(calls[nStart].StartMs(), calls[nStart].Route(), false) : ~uint64_t{0};
        const uint64_t e = bEnd ? ends[nEnd] : ~uint64_t{0};
        *pEvent = s < e ? s : e;
        ++(s < e ? nStart : nEnd);
        return true;
    };
    out.nDays = static_cast<int32_t>(days.size());

    // One sweep: the traffic between each two instants where calls start or end goes to the
    // hours it falls in, and the calls at once are counted after all of an instant's starts
    // and ends (a call ending as another starts is not at once with it).
    CHourFigures hours(out, days);
    std::array<int64_t, kCallRouteCount> now{};
    int64_t nUnderWay = 0;
    int64_t nLast = 0;
    uint64_t event = 0;
    for (bool bMore = next(&event); bMore;) {
        const int64_t at = EventMs(event);
        if (nUnderWay > 0) {
            hours.Occupied(nLast, at, now);
        }
        for (; bMore && EventMs(event) == at; bMore = next(&event)) {
            const int64_t delta = EventEnds(event) ? -1 : 1;
            now[EventRoute(event)] += delta;
            nUnderWay += delta;
        }
        nLast = at;
        const int64_t second = at / 1000 + kMinCallTime;
        for (int32_t r = 0; r < kCallRouteCount; ++r) {
            if (now[r] > out.routes[r].nPeakSimultaneous) {
                out.routes[r].nPeakSimultaneous = static_cast<int32_t>(now[r]);
                out.routes[r].nPeakAt = second;
            }
        }
        if (nUnderWay > out.routes[kAllRoutes].nPeakSimultaneous) {
            out.routes[kAllRoutes].nPeakSimultaneous = static_cast<int32_t>(nUnderWay);
            out.routes[kAllRoutes].nPeakAt = second;
        }
    }
    hours.Finish();
    return out;
}
