// Call records read and analysed as the command line does it: 1,000,000 CSV rows (a month of a
// busy site, as a logger writes them) from memory, each parsed and accumulated, then the busy
// hours and the peak. Judged against the same rows only split into fields by the same CSV
// reader, the least any reading of them does. A second set spreads 1,000,000 calls, some a
// day long, over ten years: the memory kept is stated beside its time.
#include "io/CallRecordCsv.h"
#include "io/CsvRecords.h"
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

void BM_CallRecordsSplitOnly1M(benchmark::State& state) {
    QByteArray csv = MonthOfRecords();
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
BENCHMARK(BM_CallRecordsSplitOnly1M)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
