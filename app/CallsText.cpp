#include "app/CallsText.h"

#include "app/CallsTextTexts.h"
#include "core/CallRecordWords.h"
#include "io/FileName.h"

#include <QString>

using namespace CallsTextTexts;

namespace {

QString Tr(const CBilingualText& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

void Line(std::string& out, const QString& text) {
    out += text.toStdString();
    out += '\n';
}

} // namespace

void AppendCallsText(std::string& out, const CCallRecordSet& set, const CCallAnalysis& a,
                     const CCallsOptions& options, int nLanguage) {
    int64_t nTaken = 0;
    for (const CCallFileResult& f : set.files) {
        nTaken += f.bTaken ? 1 : 0;
    }
    Line(out, nTaken == 0
                  ? Tr(kNoneTaken, nLanguage)
                  : Tr(kHeading, nLanguage)
                        .arg(CallRecordWords::Summary(a.nRecords, a.nDays, nTaken,
                                                      static_cast<int64_t>(set.files.size()),
                                                      set.nRejected, nLanguage)));
    for (const CCallFileResult& f : set.files) {
        // A file's name is data: its controls and line breaks are escaped.
        const QString file = FileName::Shown(f.strFile);
        out += "  ";
        Line(
            out,
            f.bTaken
                ? Tr(kFileTaken, nLanguage).arg(file, CallRecordWords::Calls(f.nRecords, nLanguage))
                : Tr(kFileLeft, nLanguage).arg(file));
    }
    for (int32_t r = 0; r <= kAllRoutes; ++r) {
        const CRouteAnalysis& route = a.routes[static_cast<size_t>(r)];
        out += '\n';
        Line(out, Tr(kRoute, nLanguage)
                      .arg(CallRecordWords::RouteName(r, nLanguage),
                           CallRecordWords::Calls(route.nRecords, nLanguage)));
        if (route.nRecords == 0) {
            continue;
        }
        const CallRecordWords::CRouteCells cells =
            CallRecordWords::RouteCells(route, options, nLanguage);
        // Internal calls stay on the PBX: no channel to size.
        const int nColumns = r == static_cast<int32_t>(ECallRoute::Internal)
                                 ? CallRecordWords::kChannels
                                 : CallRecordWords::kColumnCount;
        for (int c = 0; c < nColumns; ++c) {
            out += "  ";
            Line(out, Tr(kCell, nLanguage)
                          .arg(CallRecordWords::ColumnName(c, options.dGrade, nLanguage),
                               cells[static_cast<size_t>(c)]));
        }
    }
}
