// A project of 100,000 sites from the command line's path: the CSV read once for the hub's
// pooled figures and again for every site, each fitted against the nine models and written as
// JSON, its bill made as it goes and the project object at the end. Judged against the same
// sites without the role columns, read the plain way (independent sites), in the same run.
#include "core/DerivedCalls.h"
#include "core/ProjectSizing.h"
#include "io/FitOutput.h"
#include "io/LinkNames.h"
#include "io/ProjectOutput.h"
#include "io/SiteFiles.h"

#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kSites = 100000;

// Branch offices of every size, some sized from their traffic, each with its link; with
// bProject the first is the hub and the branches break some of their WAN traffic out there.
QByteArray SitesCsv(bool bProject) {
    std::mt19937_64 rng(100000);
    std::string csv = "site,ip_phones,analog_phones,aa,virtual_extensions,trunk_calls,wan_calls,"
                      "fax_sessions,aa_calls,vm_sessions,recording_sessions,external_memory_mb,"
                      "users,erlangs_per_user,trunk_share,gos,codec,ptime_ms,link,tunnel,"
                      "uplink_kbps,downlink_kbps,voice_share,sip_trunk_over_link";
    csv += bProject ? ",role,breakout_share\n" : "\n";
    const char* links[] = {"ethernet", "ethernet-vlan", "ppp", "mlppp", "atm-llc", "ip"};
    const char* tunnels[] = {"none", "gre", "ipsec-aes-cbc", "gre-ipsec-3des", "wireguard"};
    const char* shares[] = {"", "0.2", "0.5"};
    for (int i = 0; i < kSites; ++i) {
        auto n = [&](int most) { return std::to_string(rng() % static_cast<uint64_t>(most + 1)); };
        const bool bTraffic = rng() % 4 == 0;
        csv += "\"Site " + std::to_string(i) + "\"," + n(200) + ',' + n(8) + ',' + n(4) + ',' +
               n(20) + ',' + (bTraffic ? "" : n(30)) + ',' + (bTraffic ? "" : n(20)) + ',' + n(4) +
               ',' + n(6) + ',' + n(6) + ',' + n(8) + ",256," +
               (bTraffic ? n(200) + ",0.12,0.7,0.01" : ",,,");
        csv += std::string(",") + CodecName(kCodecsForCalls[rng() % kCodecsForCalls.size()]) +
               ",20," + links[rng() % 6] + ',' + tunnels[rng() % 5] + ',' + n(4000) + "1,," +
               (rng() % 2 ? "0.8" : "") + ',' + n(1);
        if (bProject) {
            csv += i == 0 ? ",hub," : std::string(",,") + shares[rng() % 3];
        }
        csv += '\n';
    }
    return QByteArray::fromStdString(csv);
}

// The command line's --fit of one file: scanned where it can be a project, each site fitted
// and written (the hub with its branches' breakout), the bill made as the sites go.
void BM_FitProject(benchmark::State& state, bool bProject) {
    QTemporaryFile file;
    if (!file.open() || file.write(SitesCsv(bProject)) < 0 || !file.flush()) {
        state.SkipWithError("no temporary file");
        return;
    }
    const QString path = file.fileName();
    std::string out;
    out.reserve(2 << 20);
    int64_t nSites = 0;
    for (auto _ : state) {
        const CInputScan scan = ScanInput(path);
        if (scan.bProject != bProject) {
            state.SkipWithError("the project was not found");
            return;
        }
        CFitWriter writer(EFitFormat::Json, -1);
        CProjectOutput project;
        project.strHub = scan.strHub;
        project.hub = scan.hub;
        writer.SetProjectColumns(scan.bProject);
        writer.onSized = [&](const CSiteInput& site, const CSiteResult& sized) {
            if (!site.bInProject) {
                return;
            }
            if (site.hub) {
                project.hubLink = sized.link.today;
            }
            project.totals.Add(SiteBillOf(sized, site.role));
        };
        writer.Begin(out);
        int nRead = 0;
        ReadSites(
            path,
            [&](const CSiteInput& site) {
                writer.Site(out, site); // a hub is sized on its pooled figures
                ++nRead;
                if (out.size() >= (1 << 20)) {
                    benchmark::DoNotOptimize(out.data());
                    out.clear();
                }
            },
            [](const CReadProblem&) {}, &scan);
        writer.SetProject(scan.bProject ? &project : nullptr);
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
// The same sites as independent sites, without the role columns: the baseline.
BENCHMARK_CAPTURE(BM_FitProject, Plain, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_FitProject, Project, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
