#include "model/CallReplay.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace {

constexpr int64_t kHourMs = 3600 * 1000;

// The calls of one hour, by the channel each took: for every N below the highest channel
// taken, how many that hour turned away; the worst hour of each N kept as they go by.
class CHourTally {
public:
    explicit CHourTally(std::vector<CReplayRow>& rows) : m_rows(rows) {}

    void Add(int64_t nHour, int32_t nChannel) {
        if (nHour != m_nHour) {
            Flush();
            m_nHour = nHour;
        }
        if (static_cast<size_t>(nChannel) >= m_byChannel.size()) {
            m_byChannel.resize(static_cast<size_t>(nChannel) + 1, 0);
        }
        ++m_byChannel[static_cast<size_t>(nChannel)];
        m_nTop = std::max(m_nTop, nChannel);
        ++m_nCalls;
    }

    void Flush() {
        if (m_nHour < 0) {
            return;
        }
        const int64_t hourStart = ClockSecondOfMs(m_nHour * kHourMs);
        if (m_nCalls > m_nMostCalls) {
            m_nMostCalls = m_nCalls;
            m_nMostCallsHour = hourStart;
        }
        if (m_rows.size() < static_cast<size_t>(m_nTop)) {
            m_rows.resize(static_cast<size_t>(m_nTop));
        }
        // Channel k's calls are turned away by every N below k.
        int64_t nOver = 0;
        for (int32_t n = m_nTop - 1; n >= 1; --n) {
            nOver += m_byChannel[static_cast<size_t>(n) + 1];
            CReplayRow& row = m_rows[static_cast<size_t>(n) - 1];
            row.nTurnedAway += nOver;
            if (nOver > row.nWorstHourTurnedAway ||
                (nOver == row.nWorstHourTurnedAway && m_nCalls > row.nWorstHourCalls)) {
                row.nWorstHourStart = hourStart;
                row.nWorstHourTurnedAway = nOver;
                row.nWorstHourCalls = m_nCalls;
            }
        }
        std::fill(m_byChannel.begin(), m_byChannel.begin() + m_nTop + 1, 0);
        m_nTop = 0;
        m_nCalls = 0;
        m_nHour = -1;
    }

    // Each N whose hours turned nothing away: the hour where the most calls started.
    void Finish() {
        Flush();
        for (size_t n = 0; n < m_rows.size(); ++n) {
            CReplayRow& row = m_rows[n];
            row.nChannels = static_cast<int32_t>(n + 1);
            if (row.nWorstHourTurnedAway == 0) {
                row.nWorstHourStart = m_nMostCallsHour;
                row.nWorstHourCalls = m_nMostCalls;
            }
        }
    }

private:
    std::vector<CReplayRow>& m_rows;
    std::vector<int64_t> m_byChannel{0};
    int64_t m_nHour = -1;
    int32_t m_nTop = 0;
    int64_t m_nCalls = 0;
    int64_t m_nMostCalls = 0;
    int64_t m_nMostCallsHour = 0;
};

// bAll: every call, else those of nRoute.
CRouteReplay ReplayRoute(const std::vector<CKeptCall>& calls, int32_t nRoute, bool bAll) {
    CRouteReplay out;
    CHourTally hours(out.rows);
    // The channels free below the highest taken, and the calls under way by their end.
    std::priority_queue<int32_t, std::vector<int32_t>, std::greater<>> free;
    using CBusy = std::pair<int64_t, int32_t>;
    std::priority_queue<CBusy, std::vector<CBusy>, std::greater<>> busy;
    int32_t nTaken = 0;
    for (const CKeptCall& call : calls) {
        if (!bAll && call.Route() != nRoute) {
            continue;
        }
        const int64_t start = call.StartMs();
        while (!busy.empty() && busy.top().first <= start) {
            free.push(busy.top().second);
            busy.pop();
        }
        int32_t nChannel = 0;
        if (free.empty()) {
            nChannel = ++nTaken;
        } else {
            nChannel = free.top();
            free.pop();
        }
        busy.emplace(call.EndMs(), nChannel);
        hours.Add(start / kHourMs, nChannel);
    }
    hours.Finish();
    return out;
}

} // namespace

int32_t CRouteReplay::ChannelsWithin(double dGrade) const {
    for (const CReplayRow& row : rows) {
        // As a quotient: a share exactly at the grade is the grade's own number.
        if (row.nWorstHourTurnedAway == 0 || static_cast<double>(row.nWorstHourTurnedAway) /
                                                     static_cast<double>(row.nWorstHourCalls) <=
                                                 dGrade) {
            return row.nChannels;
        }
    }
    return static_cast<int32_t>(rows.size());
}

CCallReplay ReplayCalls(const CCallRecordAccumulator& calls) {
    const std::vector<CKeptCall>& byStart = calls.CallsByStart();
    CCallReplay out;
    for (int32_t r = 0; r < kCallRouteCount; ++r) {
        out[static_cast<size_t>(r)] = ReplayRoute(byStart, r, false);
    }
    out[kAllRoutes] = ReplayRoute(byStart, 0, true);
    return out;
}
