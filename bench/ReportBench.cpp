// The one-page report: a sizing's page laid out and written as a PDF, as Export PDF and the
// command line's --report make it.
#include "report/ReportWriter.h"
#include "ui/form/LabelTexts.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

CReportPage ExamplePage() {
    CCapacityModel model;
    model.StartUp();
    model.m_listProduct.SetCurSel(4);
    model.OnProductChanged();
    CSizingRequest request;
    request.requirement = {36, 2, 2, 0, 6, 10, 1, 2, 2, 0, 0};
    request.nMarginPercent = 20;
    request.strSite = "Norte branch office";
    return ReportPageFor(model, request, Labels::kEnglish, QDate(2026, 12, 12));
}

void BM_ReportPagePdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const std::vector<CReportPage> pages = {ExamplePage()};
    QString error;
    for (auto _ : state) {
        if (!WriteReportPdf(path, pages, &error, QPageSize(QPageSize::A4))) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}
BENCHMARK(BM_ReportPagePdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts need the GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
