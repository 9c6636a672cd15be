// Call records read and analysed as the command line does it: 1,000,000 CSV rows (a month of a
// busy site, as a logger writes them) from memory, each parsed and accumulated, then the busy
// hours and the peak. Judged against the same rows only split into fields by the same CSV
// reader, the least any reading of them does. A second set spreads 1,000,000 calls, some a
// day long, over ten years: the memory kept is stated beside its time. A third reads a raw
// PBX export through a mapping and route rules and replays it, against its own floor.
#include "io/CallRecordCsv.h"
#include "io/CsvRecords.h"
#include "io/RouteRulesCsv.h"
#include "model/CallReplay.h"
#include "model/SameCalls.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <random>

namespace {

constexpr int kRecords = 1000000;

QByteArray MonthOfRecords() {
    std::mt19937_64 rng(1000000);
    QByteArray csv = "start,duration,direction,route\n";
    csv.reserve(kRecords * 40);
    const char* kDirections[] = {"out", "in", "internal"};
    const char* kRoutes[] = {"", "", "wan"};
    char row[96];
    for (int i = 0; i < kRecords; ++i) {
        const int day = 1 + i * 30 / kRecords;
        const auto second = static_cast<int>(rng() % 36000) + 8 * 3600;
        const auto k = static_cast<size_t>(rng() % 3);
        std::snprintf(row, sizeof row, "2024-09-%02d %02d:%02d:%02d,%d,%s,%s\n", day, second / 3600,
                      second / 60 % 60, second % 60, static_cast<int>(rng() % 1200), kDirections[k],
                      kRoutes[k]);
        csv += row;
    }
    return csv;
}

void BM_CallRecordsReadAndAnalysed1M(benchmark::State& state) {
    QByteArray csv = MonthOfRecords();
    for (auto _ : state) {
        QBuffer buffer(&csv);
        buffer.open(QIODevice::ReadOnly);
        CCallRecordCsvReader reader(buffer, QStringLiteral("calls.csv"));
        CReadProblem problem;
        if (!reader.ReadHeader(&problem)) {
            state.SkipWithError("no header");
            return;
        }
        CCallRecordAccumulator calls;
        CCallRecord record;
        CCallRecordCsvReader::ERow row;
        while ((row = reader.Next(&record, &problem)) != CCallRecordCsvReader::ERow::End) {
            if (row != CCallRecordCsvReader::ERow::Record) {
                state.SkipWithError("a bad row");
                return;
            }
            calls.Add(record);
        }
        benchmark::DoNotOptimize(calls.Analyse());
        if (calls.Records() != kRecords) {
            state.SkipWithError("not every record was read");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CallRecordsReadAndAnalysed1M)->Unit(benchmark::kMillisecond);

// Ten years of calls in no order: most a few minutes long, one in a hundred a whole day, so
// that every hour of the span holds traffic.
QByteArray TenYearsOfRecords() {
    std::mt19937_64 rng(10);
    QByteArray csv = "id,start,duration,route\n";
    csv.reserve(kRecords * 48);
    const char* kRoutes[] = {"trunk", "wan", "internal"};
    char row[128];
    constexpr int64_t kDays = 3652;
    for (int i = 0; i < kRecords; ++i) {
        const auto day = static_cast<int>(rng() % kDays);
        const int year = 2015 + day / 366;
        const int dayOfYear = day % 366 % 365;
        const auto second = static_cast<int>(rng() % 86400);
        const int duration = rng() % 100 == 0 ? 86399 : static_cast<int>(rng() % 1200);
        std::snprintf(row, sizeof row, "c%d,%04d-%02d-%02d %02d:%02d:%02d,%d.%d,%s\n", i, year,
                      1 + dayOfYear / 31 % 12, 1 + dayOfYear % 28, second / 3600, second / 60 % 60,
                      second % 60, duration, static_cast<int>(rng() % 10), kRoutes[rng() % 3]);
        csv += row;
    }
    return csv;
}

// The heap in use, the large blocks malloc maps on their own included.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Read as the command line reads a file: parsed, accumulated and kept to tell a call that
// another file holds too; then analysed. The heap in use once read, less the text's, is the
// memory the calls keep.
void BM_CallRecordsTenYears1M(benchmark::State& state) {
    QByteArray csv = TenYearsOfRecords();
    double dKeptBytes = 0.0;
    for (auto _ : state) {
        const size_t nBefore = HeapInUse();
        QBuffer buffer(&csv);
        buffer.open(QIODevice::ReadOnly);
        CCallRecordCsvReader reader(buffer, QStringLiteral("calls.csv"));
        CReadProblem problem;
        if (!reader.ReadHeader(&problem)) {
            state.SkipWithError("no header");
            return;
        }
        CCallRecordAccumulator calls;
        CCallIdentities identities;
        CCallRecord record;
        CCallRecordCsvReader::ERow row;
        while ((row = reader.Next(&record, &problem)) != CCallRecordCsvReader::ERow::End) {
            if (row != CCallRecordCsvReader::ERow::Record) {
                state.SkipWithError("a bad row");
                return;
            }
            calls.Add(record);
            identities.Add(record, reader.Id());
        }
        benchmark::DoNotOptimize(identities.Finish());
        dKeptBytes = static_cast<double>(HeapInUse() - nBefore);
        benchmark::DoNotOptimize(calls.Analyse());
        if (calls.Records() != kRecords) {
            state.SkipWithError("not every record was read");
            return;
        }
    }
    state.counters["kept_MB"] = dKeptBytes / 1e6;
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CallRecordsTenYears1M)->Unit(benchmark::kMillisecond);

// The floor of a read: the file split into fields and nothing more.
void SplitOnly(benchmark::State& state, QByteArray csv) {
    for (auto _ : state) {
        QBuffer buffer(&csv);
        buffer.open(QIODevice::ReadOnly);
        CCsvRecords records(buffer, CCallRecordCsvReader::kMaxRecordBytes,
                            CCallRecordCsvReader::kMaxFileBytes);
        int64_t n = 0;
        while (records.Next() == CCsvRecords::ERecord::Record) {
            n += static_cast<int64_t>(records.Fields().size());
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_CallRecordsSplitOnly1M(benchmark::State& state) {
    SplitOnly(state, MonthOfRecords());
}
BENCHMARK(BM_CallRecordsSplitOnly1M)->Unit(benchmark::kMillisecond);

// A month of a busy site as a raw PBX export writes it: the talk time beside the whole call,
// one call in ten not answered, the numbers of both ends and the channels.
QByteArray RawExportMonth() {
    std::mt19937_64 rng(28);
    QByteArray csv = "calldate,src,dst,dcontext,channel,dstchannel,duration,billsec,disposition,"
                     "accountcode\n";
    csv.reserve(kRecords * 130);
    char row[256];
    for (int i = 0; i < kRecords; ++i) {
        const int day = 1 + i * 30 / kRecords;
        const auto second = static_cast<int>(rng() % 36000) + 8 * 3600;
        const auto src = static_cast<int>(2000 + rng() % 400);
        const auto kind = static_cast<int>(rng() % 4);
        // Internal, to a branch's range, or out on the carrier.
        const int dst = kind == 0   ? static_cast<int>(2000 + rng() % 400)
                        : kind == 1 ? static_cast<int>(3000 + rng() % 300)
                                    : static_cast<int>(600000000 + rng() % 1000000);
        const auto billed = static_cast<int>(rng() % 1200);
        const bool bAnswered = rng() % 10 != 0;
        std::snprintf(
            row, sizeof row,
            "2024-09-%02d %02d:%02d:%02d,%d,%d,from-internal,SIP/%d-%08x,%s-%08x,%d,%d,%s,"
            "\n",
            day, second / 3600, second / 60 % 60, second % 60, src, dst, src, i,
            kind == 0   ? "SIP/ext"
            : kind == 1 ? "IAX2/branch"
                        : "SIP/carrier",
            i, billed + 15, bAnswered ? billed : 0, bAnswered ? "ANSWERED" : "NO ANSWER");
        csv += row;
    }
    return csv;
}

// The raw export read with a mapping and route rules, analysed and replayed on every channel
// count of every route: judged against the same rows only split into fields.
void BM_CallRecordsRawExportReplayed1M(benchmark::State& state) {
    QByteArray csv = RawExportMonth();
    CCallColumnMapping mapping;
    QString error;
    CallColumns::ParseMapping(QStringLiteral("start=calldate,billed=billsec,route=dstchannel"),
                              &mapping, &error);
    std::vector<CRouteRule> rules;
    for (const std::array<std::string_view, 3>& text :
         {std::array<std::string_view, 3>{"numbers", "2000-2999", "internal"},
          std::array<std::string_view, 3>{"number", "3000-3999", "wan"},
          std::array<std::string_view, 3>{"route", "SIP/carrier*", "trunk"}}) {
        CRouteRule rule;
        int nColumn = 0;
        RouteRulesCsv::RuleOf(text, &rule, &nColumn, &error);
        rules.push_back(rule);
    }
    int32_t nPeak = 0;
    for (auto _ : state) {
        QBuffer buffer(&csv);
        buffer.open(QIODevice::ReadOnly);
        CCallRecordCsvReader reader(buffer, QStringLiteral("calls.csv"));
        reader.SetMapping(mapping);
        reader.SetRules(&rules);
        CReadProblem problem;
        if (!reader.ReadHeader(&problem)) {
            state.SkipWithError("no header");
            return;
        }
        CCallRecordAccumulator calls;
        CCallRecord record;
        CCallRecordCsvReader::ERow row;
        while ((row = reader.Next(&record, &problem)) != CCallRecordCsvReader::ERow::End) {
            if (row == CCallRecordCsvReader::ERow::Bad || row == CCallRecordCsvReader::ERow::Stop) {
                state.SkipWithError("a bad row");
                return;
            }
            if (row == CCallRecordCsvReader::ERow::Record) {
                calls.Add(record);
            }
        }
        const CCallAnalysis analysis = calls.Analyse();
        // Not const: the newer benchmark library deprecates DoNotOptimize of a const object.
        CCallReplay replay = ReplayCalls(calls);
        benchmark::DoNotOptimize(replay);
        nPeak = analysis.routes[kAllRoutes].nPeakSimultaneous;
        if (calls.Records() + reader.NotAnswered() != kRecords ||
            replay[kAllRoutes].rows.size() != static_cast<size_t>(nPeak)) {
            state.SkipWithError("not every record was read");
            return;
        }
    }
    state.counters["peak"] = nPeak;
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CallRecordsRawExportReplayed1M)->Unit(benchmark::kMillisecond);

void BM_CallRecordsRawExportSplitOnly1M(benchmark::State& state) {
    SplitOnly(state, RawExportMonth());
}
BENCHMARK(BM_CallRecordsRawExportSplitOnly1M)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
