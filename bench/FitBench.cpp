// Sizing many sites from the command line's path: CSV rows read from memory, each fitted
// against the nine models and written as the JSON output (into a buffer emptied as the
// program flushes it). One iteration is 100,000 sites; the same sites priced from a list are
// measured against them.
#include "io/FitOutput.h"
#include "io/LinkNames.h"
#include "io/QuoteOutput.h"
#include "io/SiteCsv.h"
#include "model/PricedBill.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kSites = 100000;

// Branch offices of every size, some sized from their traffic.
// bLink: every site with its WAN link (codec, interval, link, tunnel, speeds, share).
QByteArray SitesCsv(bool bLink) {
    std::mt19937_64 rng(100000);
    std::string csv = "site,ip_phones,analog_phones,aa,virtual_extensions,trunk_calls,wan_calls,"
                      "fax_sessions,aa_calls,vm_sessions,recording_sessions,external_memory_mb,"
                      "users,erlangs_per_user,trunk_share,gos";
    csv += bLink ? ",codec,ptime_ms,link,tunnel,uplink_kbps,downlink_kbps,voice_share,"
                   "sip_trunk_over_link\n"
                 : "\n";
    const char* links[] = {"ethernet", "ethernet-vlan", "ppp", "mlppp", "atm-llc", "ip"};
    const char* tunnels[] = {"none", "gre", "ipsec-aes-cbc", "gre-ipsec-3des", "wireguard"};
    for (int i = 0; i < kSites; ++i) {
        auto n = [&](int most) { return std::to_string(rng() % static_cast<uint64_t>(most + 1)); };
        const bool bTraffic = rng() % 4 == 0;
        csv += "\"Branch " + std::to_string(i) + "\"," + n(200) + ',' + n(8) + ',' + n(4) + ',' +
               n(20) + ',' + (bTraffic ? "" : n(30)) + ',' + (bTraffic ? "" : n(20)) + ',' + n(4) +
               ',' + n(6) + ',' + n(6) + ',' + n(8) + ",256," +
               (bTraffic ? n(200) + ",0.12,0.7,0.01" : ",,,");
        if (bLink) {
            csv += std::string(",") + CodecName(kCodecsForCalls[rng() % kCodecsForCalls.size()]) +
                   ",20," + links[rng() % 6] + ',' + tunnels[rng() % 5] + ',' + n(4000) + "1,," +
                   (rng() % 2 ? "0.8" : "") + ',' + n(1);
        }
        csv += '\n';
    }
    return QByteArray::fromStdString(csv);
}

void BM_FitCsvToJson(benchmark::State& state, bool bLink) {
    QByteArray csv = SitesCsv(bLink);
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
BENCHMARK_CAPTURE(BM_FitCsvToJson, Plain, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// The same sites, each with its link: the link's verdict and sentence in every JSON site.
BENCHMARK_CAPTURE(BM_FitCsvToJson, WithLink, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same sites without links priced as --fit --prices prices them: each site's bill tallied
// as it is sized, the quote priced and written at the end.
void BM_FitWithQuote(benchmark::State& state) {
    QByteArray csv = SitesCsv(false);
    CPriceList list;
    list.strCurrency = "EUR";
    for (const CQuoteItem& item : BillItems()) {
        list.prices[item] = {10000 + item.nValue, "P", ""};
    }
    list.own.push_back({"Installation", EQuotePer::Site, {30000, "", ""}});
    list.own.push_back({"Phone", EQuotePer::IpPhone, {5990, "", ""}});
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
        CQuoteTally tally(list);
        CFitWriter writer(EFitFormat::Json, -1);
        writer.onSized = [&](const CSiteInput&, const CSiteResult& sized) {
            tally.Add(QuoteSiteOf(sized));
        };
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
        const CProjectQuote quote = tally.Priced({500, 2100});
        writer.SetQuote(&quote, &list);
        writer.End(out);
        benchmark::DoNotOptimize(out.data());
        out.clear();
        if (nRead != kSites || quote.nSites != kSites) {
            state.SkipWithError("not every site was read and quoted");
            return;
        }
        nSites += nRead;
    }
    state.SetItemsProcessed(nSites);
}
BENCHMARK(BM_FitWithQuote)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
