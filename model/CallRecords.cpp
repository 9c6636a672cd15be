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
    m_events.push_back(Event(start, route, false));
    m_events.push_back(Event(start + record.nDurationMs, route, true));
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
    const size_t nTheirs = other.m_events.size();
    m_events.reserve(m_events.size() + nTheirs);
    for (size_t i = 0; i < nTheirs; ++i) {
        m_events.push_back(other.m_events[i]);
    }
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
    std::sort(m_events.begin(), m_events.end());
    std::vector<int64_t> days; // with a start, from the start of year 0
    for (const uint64_t e : m_events) {
        const int64_t day = EventMs(e) / (24 * kHourMs);
        if (!EventEnds(e) && (days.empty() || days.back() != day)) {
            days.push_back(day);
        }
    }
    out.nDays = static_cast<int32_t>(days.size());

    // One sweep: the traffic between each two instants where calls start or end goes to the
    // hours it falls in, and the calls at once are counted after all of an instant's starts
    // and ends (a call ending as another starts is not at once with it).
    CHourFigures hours(out, days);
    std::array<int64_t, kCallRouteCount> now{};
    int64_t nUnderWay = 0;
    int64_t nLast = 0;
    for (size_t i = 0; i < m_events.size();) {
        const int64_t at = EventMs(m_events[i]);
        if (nUnderWay > 0) {
            hours.Occupied(nLast, at, now);
        }
        for (; i < m_events.size() && EventMs(m_events[i]) == at; ++i) {
            const int64_t delta = EventEnds(m_events[i]) ? -1 : 1;
            now[EventRoute(m_events[i])] += delta;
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
