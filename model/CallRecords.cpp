#include "model/CallRecords.h"

#include <algorithm>

namespace {

constexpr int64_t kHour = 3600;
// An hour keeps its starts and ends as a list of 2-byte events until the list would outgrow
// a table of every second (4 bytes a route and second), then as that table.
constexpr size_t kDenseAt = kCallRouteCount * kHour * 4 / 2;

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

uint16_t Event(int64_t nSecond, int32_t nRoute, bool bEnd) {
    return static_cast<uint16_t>((nSecond << 3) | (nRoute << 1) | (bEnd ? 1 : 0));
}

} // namespace

struct CCallRecordAccumulator::CHour {
    std::array<int64_t, kCallRouteCount> seconds{}; // call-seconds within the hour
    int32_t nStarts = 0;
    std::vector<uint16_t> events; // second << 3 | route << 1 | end
    // Calls started minus calls ended, per route and second of the hour.
    std::unique_ptr<std::array<int32_t, kCallRouteCount * kHour>> dense;

    void Densify() {
        if (dense) {
            return;
        }
        dense = std::make_unique<std::array<int32_t, kCallRouteCount * kHour>>();
        for (const uint16_t e : events) {
            (*dense)[((e >> 1) & 3) * kHour + (e >> 3)] += (e & 1) ? -1 : 1;
        }
        std::vector<uint16_t>().swap(events);
    }

    void Change(int64_t nSecond, int32_t nRoute, int32_t nDelta) {
        if (!dense && (nDelta == 1 || nDelta == -1)) {
            events.push_back(Event(nSecond, nRoute, nDelta < 0));
            if (events.size() >= kDenseAt) {
                Densify();
            }
            return;
        }
        Densify();
        (*dense)[nRoute * kHour + nSecond] += nDelta;
    }
};

CCallRecordAccumulator::CCallRecordAccumulator() = default;
CCallRecordAccumulator::~CCallRecordAccumulator() = default;
CCallRecordAccumulator::CCallRecordAccumulator(CCallRecordAccumulator&&) noexcept = default;
CCallRecordAccumulator&
CCallRecordAccumulator::operator=(CCallRecordAccumulator&&) noexcept = default;

CCallRecordAccumulator::CHour& CCallRecordAccumulator::HourAt(int64_t nHour) {
    std::unique_ptr<CHour>& hour = m_hours[nHour];
    if (!hour) {
        hour = std::make_unique<CHour>();
    }
    return *hour;
}

bool CCallRecordAccumulator::Add(const CCallRecord& record) {
    const int64_t start = record.nStart;
    const int64_t duration = record.nDuration;
    const auto route = static_cast<int32_t>(record.eRoute);
    if (duration < 0 || duration > kMaxCallSeconds || start < kMinCallTime ||
        start > kMaxCallTime || route < 0 || route >= kCallRouteCount) {
        return false;
    }
    const int64_t end = start + duration;
    m_nFirstStart = m_nRecords == 0 ? start : std::min(m_nFirstStart, start);
    m_nLastEnd = m_nRecords == 0 ? end : std::max(m_nLastEnd, end);
    ++m_nRecords;
    ++m_nRouteRecords[route];

    const int64_t firstHour = FloorDiv(start, kHour);
    CHour& first = HourAt(firstHour);
    ++first.nStarts;
    if (duration == 0) {
        return true;
    }
    first.Change(start - firstHour * kHour, route, 1);
    const int64_t endHour = FloorDiv(end, kHour);
    HourAt(endHour).Change(end - endHour * kHour, route, -1);
    // Each hour gets the seconds of the call within it.
    for (int64_t h = firstHour; h * kHour < end; ++h) {
        const int64_t from = std::max(start, h * kHour);
        const int64_t to = std::min(end, (h + 1) * kHour);
        (h == firstHour ? first : HourAt(h)).seconds[route] += to - from;
    }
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
    for (const auto& [key, theirs] : other.m_hours) {
        // Copies, so that merging an accumulator into itself reads what it had.
        const std::vector<uint16_t> events = theirs->events;
        const auto seconds = theirs->seconds;
        const int32_t nStarts = theirs->nStarts;
        std::vector<std::pair<int64_t, int32_t>> changes; // index, delta
        if (theirs->dense) {
            for (int64_t i = 0; i < kCallRouteCount * kHour; ++i) {
                if ((*theirs->dense)[i] != 0) {
                    changes.emplace_back(i, (*theirs->dense)[i]);
                }
            }
        }
        CHour& mine = HourAt(key);
        for (int32_t r = 0; r < kCallRouteCount; ++r) {
            mine.seconds[r] += seconds[r];
        }
        mine.nStarts += nStarts;
        for (const uint16_t e : events) {
            mine.Change(e >> 3, (e >> 1) & 3, (e & 1) ? -1 : 1);
        }
        for (const auto& [index, delta] : changes) {
            mine.Change(index % kHour, static_cast<int32_t>(index / kHour), delta);
        }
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

    std::vector<std::pair<int64_t, const CHour*>> hours;
    hours.reserve(m_hours.size());
    for (const auto& [key, hour] : m_hours) {
        hours.emplace_back(key, hour.get());
    }
    std::sort(hours.begin(), hours.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> days;
    for (const auto& [key, hour] : hours) {
        const int64_t day = FloorDiv(key, 24);
        if (hour->nStarts > 0 && (days.empty() || days.back() != day)) {
            days.push_back(day);
        }
    }
    out.nDays = static_cast<int32_t>(days.size());

    // The busy hours, each route on its own.
    for (int32_t r = 0; r <= kAllRoutes; ++r) {
        CRouteAnalysis& route = out.routes[r];
        if (route.nRecords == 0) {
            continue;
        }
        auto secondsOf = [r](const CHour& hour) {
            if (r != kAllRoutes) {
                return hour.seconds[r];
            }
            int64_t sum = 0;
            for (const int64_t s : hour.seconds) {
                sum += s;
            }
            return sum;
        };
        // Without traffic, an hour is the day's first.
        std::array<int64_t, 24> byClockHour{};
        int64_t busiest = 0;
        route.busiest = {days.front() * 24 * kHour, 0.0};
        std::vector<int64_t> dayBest(days.size(), 0);
        for (const int64_t day : days) {
            route.busiestByDay.push_back({day * 24 * kHour, 0.0});
        }
        size_t d = 0;
        for (const auto& [key, hour] : hours) {
            const int64_t seconds = secondsOf(*hour);
            const int64_t day = FloorDiv(key, 24);
            byClockHour[key - day * 24] += seconds;
            if (seconds > busiest) {
                busiest = seconds;
                route.busiest = {key * kHour, seconds / double{kHour}};
            }
            while (d < days.size() && days[d] < day) {
                ++d;
            }
            if (d < days.size() && days[d] == day && seconds > dayBest[d]) {
                dayBest[d] = seconds;
                route.busiestByDay[d] = {key * kHour, seconds / double{kHour}};
            }
        }
        for (int32_t h = 0; h < 24; ++h) {
            route.hourAverages[h] =
                byClockHour[h] / double{kHour} / static_cast<double>(days.size());
            if (route.nConsistentHour < 0 || route.hourAverages[h] > route.dConsistentErlangs) {
                route.nConsistentHour = h;
                route.dConsistentErlangs = route.hourAverages[h];
            }
        }
    }

    // The peak: one sweep over the hours with starts or ends, every route at once.
    std::array<int32_t, kCallRouteCount> now{};
    auto note = [&out, &now](int64_t nAt) {
        int32_t all = 0;
        for (int32_t r = 0; r < kCallRouteCount; ++r) {
            all += now[r];
            if (now[r] > out.routes[r].nPeakSimultaneous) {
                out.routes[r].nPeakSimultaneous = now[r];
                out.routes[r].nPeakAt = nAt;
            }
        }
        if (all > out.routes[kAllRoutes].nPeakSimultaneous) {
            out.routes[kAllRoutes].nPeakSimultaneous = all;
            out.routes[kAllRoutes].nPeakAt = nAt;
        }
    };
    std::vector<uint16_t> events;
    for (const auto& [key, hour] : hours) {
        if (hour->dense) {
            const auto& table = *hour->dense;
            for (int64_t s = 0; s < kHour; ++s) {
                bool bChanged = false;
                for (int32_t r = 0; r < kCallRouteCount; ++r) {
                    now[r] += table[r * kHour + s];
                    bChanged |= table[r * kHour + s] != 0;
                }
                if (bChanged) {
                    note(key * kHour + s);
                }
            }
            continue;
        }
        events = hour->events;
        std::sort(events.begin(), events.end());
        for (size_t i = 0; i < events.size();) {
            const int32_t second = events[i] >> 3;
            for (; i < events.size() && (events[i] >> 3) == second; ++i) {
                now[(events[i] >> 1) & 3] += (events[i] & 1) ? -1 : 1;
            }
            note(key * kHour + second);
        }
    }
    return out;
}
