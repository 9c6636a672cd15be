// Sizing many sites from the command line's path: CSV rows read from memory, each fitted
// against the nine models and written as the JSON output (into a buffer emptied as the
// program flushes it). One iteration is 100,000 sites.
#include "io/FitOutput.h"
#include "io/SiteCsv.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kSites = 100000;

// Branch offices of every size, some sized from their traffic.
QByteArray SitesCsv() {
    std::mt19937_64 rng(100000);
    std::string csv = "site,ip_phones,analog_phones,aa,virtual_extensions,trunk_calls,wan_calls,"
                      "fax_sessions,aa_calls,vm_sessions,recording_sessions,external_memory_mb,"
                      "users,erlangs_per_user,trunk_share,gos\n";
    for (int i = 0; i < kSites; ++i) {
        auto n = [&](int most) { return std::to_string(rng() % static_cast<uint64_t>(most + 1)); };
        const bool bTraffic = rng() % 4 == 0;
        csv += "\"Branch " + std::to_string(i) + "\"," + n(200) + ',' + n(8) + ',' + n(4) + ',' +
               n(20) + ',' + (bTraffic ? "" : n(30)) + ',' + (bTraffic ? "" : n(20)) + ',' + n(4) +
               ',' + n(6) + ',' + n(6) + ',' + n(8) + ",256," +
               (bTraffic ? n(200) + ",0.12,0.7,0.01" : ",,,") + '\n';
    }
    return QByteArray::fromStdString(csv);
}

void BM_FitCsvToJson(benchmark::State& state) {
    QByteArray csv = SitesCsv();
    std::string out;
    out.reserve(2 << 20);
    int64_t nSites = 0;
    for (auto _ : state) {
        QBuffer buffer(&csv);
        buffer.open(QIODevice::ReadOnly);
        CSiteCsvReader reader(buffer, QStringLiteral("sites.csv"));
        CReadProblem problem;
        if (!reader.ReadHeader(&problem)) {
            state.SkipWithError("no header");
            return;
        }
        CFitWriter writer(EFitFormat::Json, -1);
        writer.Begin(out);
        CSiteInput site;
        int nRead = 0;
        while (reader.Next(&site, &problem) == CSiteCsvReader::ERow::Site) {
            writer.Site(out, site);
            ++nRead;
            if (out.size() >= (1 << 20)) {
                benchmark::DoNotOptimize(out.data());
                out.clear();
            }
        }
        writer.End(out);
        benchmark::DoNotOptimize(out.data());
        out.clear();
        if (nRead != kSites) {
            state.SkipWithError("not every site was read");
            return;
        }
        nSites += nRead;
    }
    state.SetItemsProcessed(nSites);
}
BENCHMARK(BM_FitCsvToJson)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
