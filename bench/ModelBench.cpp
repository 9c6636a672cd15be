// The model's events from heavy states: start-up, Clear on Ivrel, the product change with
// the largest lists selected, a pick in each phone-mix and session list at a full mix, and
// the comparison of the nine models.
#include "model/CallRecords.h"
#include "model/CapacityModel.h"
#include "model/ErlangB.h"
#include "model/ModelFit.h"
#include "model/RequirementFit.h"
#include "model/SiteLink.h"
#include "model/TrafficModels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

void Pick(CCapacityModel& m, CChoiceList CCapacityModel::*list, void (CCapacityModel::*event)(),
          int32_t i) {
    (m.*list).SetCurSel(i);
    (m.*event)();
}

// Ivrel with the largest IP key and a mix that fills every list as far as it goes.
void FullIvrel(CCapacityModel& m) {
    m.StartUp();
    Pick(m, &CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged, 8);
    Pick(m, &CCapacityModel::m_listIpPhonesKey, &CCapacityModel::OnIpPhonesKeyChanged, 5);
    Pick(m, &CCapacityModel::m_listRecordingKey, &CCapacityModel::OnRecordingKeyChanged, 4);
    Pick(m, &CCapacityModel::m_listIpPhones, &CCapacityModel::OnIpPhonesChanged, 100);
    Pick(m, &CCapacityModel::m_listAnalogPhones, &CCapacityModel::OnAnalogPhonesChanged, 2);
    Pick(m, &CCapacityModel::m_listAa, &CCapacityModel::OnAaChanged, 10);
    Pick(m, &CCapacityModel::m_listVirtualExt, &CCapacityModel::OnVirtualExtChanged, 100);
    Pick(m, &CCapacityModel::m_listTrunkCalls, &CCapacityModel::OnTrunkCallsChanged, 10);
    Pick(m, &CCapacityModel::m_listWanCalls, &CCapacityModel::OnWanCallsChanged, 10);
    Pick(m, &CCapacityModel::m_listFaxSessions, &CCapacityModel::OnFaxSessionsChanged, 5);
    Pick(m, &CCapacityModel::m_listAaCalls, &CCapacityModel::OnAaCallsChanged, 5);
    Pick(m, &CCapacityModel::m_listVmSessions, &CCapacityModel::OnVmSessionsChanged, 5);
    Pick(m, &CCapacityModel::m_listRecordingSessions, &CCapacityModel::OnRecordingSessionsChanged,
         5);
}

// The nine models compared for a full mix, each with the real model change on a copy: what
// the comparison window computes when it opens.
void BM_CompareNineModels(benchmark::State& state) {
    CCapacityModel m;
    FullIvrel(m);
    for (auto _ : state) {
        auto fits = CompareModels(m);
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_CompareNineModels);

// One edit of a requirement: the nine models fitted today and grown by the margin (range 0 or
// 25 %), their budgets, limits and carried traffic: what the sizing window computes per edit.
void BM_EvaluateRequirement(benchmark::State& state) {
    CMix mix;
    mix.nIpPhones = 150;
    mix.nAnalogPhones = 4;
    mix.nTrunkCalls = 24;
    mix.nWanCalls = 10;
    mix.nAaCalls = 4;
    mix.nVmSessions = 4;
    const auto margin = static_cast<int32_t>(state.range(0));
    int32_t n = 0;
    for (auto _ : state) {
        mix.nVirtualExt = n++ & 1; // a different requirement each time, as an edit makes it
        auto evaluation = EvaluateRequirement(mix, margin, 0.01);
        benchmark::DoNotOptimize(evaluation);
    }
}
BENCHMARK(BM_EvaluateRequirement)->Arg(0)->Arg(25);

// One edit of the site's link re-evaluated: per-call and fax bandwidth, both directions and
// the calls the link carries, for a branch on 384 kbit/s over IPsec with a different stack
// each time, as the window computes it per edit.
void BM_LinkEdit(benchmark::State& state) {
    CMix mix;
    mix.nWanCalls = 9;
    mix.nTrunkCalls = 4;
    mix.nFaxSessions = 1;
    CSiteLink link;
    link.stack.codec = ECodec::G729;
    link.stack.tunnel = ETunnel::Ipsec;
    link.stack.cipher = ECipher::AesCbc;
    link.dUplinkKbps = 384.0;
    link.dDownlinkKbps = 2048.0;
    link.bSipTrunkOverLink = true;
    const int32_t intervals[] = {20, 30, 40, 60};
    int32_t n = 0;
    for (auto _ : state) {
        link.stack.nIntervalMs = intervals[n++ & 3];
        auto verdict = EvaluateSiteLink(link, mix);
        benchmark::DoNotOptimize(verdict);
    }
}
BENCHMARK(BM_LinkEdit);

// The largest traffic a sizing takes: channels for 10,000 E at 1 %.
void BM_ErlangBChannels10000E(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ErlangBChannels(10000.0, 0.01));
    }
}
BENCHMARK(BM_ErlangBChannels10000E);

// The other loss models at the same traffic, judged against Erlang B's row in the same run
// (Engset with the most users a sizing takes, Extended Erlang B with half the blocked
// callers retrying).
void BM_ChannelsAt10000E(benchmark::State& state, CLossModel model) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChannelsOf(model, 10000.0, 0.01));
    }
}
BENCHMARK_CAPTURE(BM_ChannelsAt10000E, ExtendedErlangB,
                  CLossModel{ETrafficModel::ExtendedErlangB, 0, 0.5});
BENCHMARK_CAPTURE(BM_ChannelsAt10000E, Engset, CLossModel{ETrafficModel::Engset, kMaxSources, 0.0});
BENCHMARK_CAPTURE(BM_ChannelsAt10000E, Poisson, CLossModel{ETrafficModel::Poisson, 0, 0.0});

// A month of a busy site's call records: 1,000,000 calls of up to 20 minutes over 30 days,
// in the order a logger writes them (by end) with stragglers, on three routes.
std::vector<CCallRecord> MonthOfCalls() {
    std::mt19937_64 rng(1000000);
    std::vector<CCallRecord> calls(1000000);
    const int64_t start = 20000LL * 86400;
    for (CCallRecord& c : calls) {
        c.nStart = start + static_cast<int64_t>(rng() % (30 * 86400));
        c.nDurationMs = static_cast<int64_t>(rng() % 1200) * 1000;
        c.eRoute = static_cast<ECallRoute>(rng() % 3);
    }
    std::sort(calls.begin(), calls.end(), [](const CCallRecord& a, const CCallRecord& b) {
        return a.nStart * 1000 + a.nDurationMs < b.nStart * 1000 + b.nDurationMs;
    });
    return calls;
}

// Accumulated and analysed: busy hours of every route and day, and the peak.
void BM_CallRecords1M(benchmark::State& state) {
    const std::vector<CCallRecord> calls = MonthOfCalls();
    for (auto _ : state) {
        CCallRecordAccumulator accumulator;
        for (const CCallRecord& c : calls) {
            accumulator.Add(c);
        }
        benchmark::DoNotOptimize(accumulator.Analyse());
    }
}
BENCHMARK(BM_CallRecords1M)->Unit(benchmark::kMillisecond);

// The floor it is judged against: the least an exact sweep over all the records at once
// does, sorting their two million starts and ends.
void BM_CallRecords1MSortFloor(benchmark::State& state) {
    const std::vector<CCallRecord> calls = MonthOfCalls();
    std::vector<int64_t> events(2 * calls.size());
    for (auto _ : state) {
        for (size_t i = 0; i < calls.size(); ++i) {
            events[2 * i] = calls[i].nStart * 1000 * 2 + 1;
            events[2 * i + 1] = (calls[i].nStart * 1000 + calls[i].nDurationMs) * 2;
        }
        std::sort(events.begin(), events.end());
        benchmark::DoNotOptimize(events.data());
    }
}
BENCHMARK(BM_CallRecords1MSortFloor)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        CCapacityModel m;
        m.StartUp();
        benchmark::DoNotOptimize(m.m_nAvgUserMemoryKB);
    }
}
BENCHMARK(BM_StartUp);

void BM_ClearOnIvrel(benchmark::State& state) {
    CCapacityModel m;
    FullIvrel(m);
    for (auto _ : state) {
        m.OnClear();
        benchmark::DoNotOptimize(m.m_nTrafficG711);
    }
}
BENCHMARK(BM_ClearOnIvrel);

// Avlo to Ivrel and back, with the largest lists (400 extensions free) on Ivrel.
void BM_ProductAvloIvrelAndBack(benchmark::State& state) {
    CCapacityModel m;
    m.StartUp();
    for (auto _ : state) {
        Pick(m, &CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged, 8);
        Pick(m, &CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged, 0);
        benchmark::DoNotOptimize(m.m_nMaxCalls);
    }
}
BENCHMARK(BM_ProductAvloIvrelAndBack);

// Each direction alone; the way back is made untimed (manual time, so no pause overhead).
void BM_ProductOneWay(benchmark::State& state, int32_t from, int32_t to) {
    CCapacityModel m;
    m.StartUp();
    for (auto _ : state) {
        Pick(m, &CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged, from);
        const auto start = std::chrono::steady_clock::now();
        Pick(m, &CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged, to);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.m_nMaxCalls);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK_CAPTURE(BM_ProductOneWay, AvloToIvrel, 0, 8)->UseManualTime();
BENCHMARK_CAPTURE(BM_ProductOneWay, IvrelToAvlo, 8, 0)->UseManualTime();

struct ListPick {
    const char* name;
    CChoiceList CCapacityModel::*list;
    void (CCapacityModel::*event)();
};

const ListPick kPicks[] = {
    {"IpPhones", &CCapacityModel::m_listIpPhones, &CCapacityModel::OnIpPhonesChanged},
    {"AnalogPhones", &CCapacityModel::m_listAnalogPhones, &CCapacityModel::OnAnalogPhonesChanged},
    {"Aa", &CCapacityModel::m_listAa, &CCapacityModel::OnAaChanged},
    {"VirtualExt", &CCapacityModel::m_listVirtualExt, &CCapacityModel::OnVirtualExtChanged},
    {"TrunkCalls", &CCapacityModel::m_listTrunkCalls, &CCapacityModel::OnTrunkCallsChanged},
    {"WanCalls", &CCapacityModel::m_listWanCalls, &CCapacityModel::OnWanCallsChanged},
    {"FaxSessions", &CCapacityModel::m_listFaxSessions, &CCapacityModel::OnFaxSessionsChanged},
    {"AaCalls", &CCapacityModel::m_listAaCalls, &CCapacityModel::OnAaCallsChanged},
    {"VmSessions", &CCapacityModel::m_listVmSessions, &CCapacityModel::OnVmSessionsChanged},
    {"RecordingSessions", &CCapacityModel::m_listRecordingSessions,
     &CCapacityModel::OnRecordingSessionsChanged},
};

// Re-picks the current choice, so the state stays the same from one iteration to the next.
void BM_PickAtFullMix(benchmark::State& state, const ListPick& pick) {
    CCapacityModel m;
    FullIvrel(m);
    const int32_t current = (m.*pick.list).GetCurSel();
    for (auto _ : state) {
        Pick(m, pick.list, pick.event, current);
        benchmark::DoNotOptimize(m.m_nTrafficG729);
    }
}

const int kRegistered = [] {
    for (const ListPick& pick : kPicks) {
        benchmark::RegisterBenchmark((std::string("BM_Pick/") + pick.name).c_str(),
                                     BM_PickAtFullMix, pick);
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
