#include "io/CallRecordFiles.h"

#include "io/CallRecordCsv.h"
#include "model/ClockTime.h"

#include <QFile>

#include <cstdio>

QString IsoClockTime(int64_t nSeconds) {
    const CClockTime t = ClockTimeOf(nSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.nYear, t.nMonth, t.nDay,
                  t.nHour, t.nMinute, t.nSecond);
    return QString::fromLatin1(text);
}

bool ReadCallRecords(const QStringList& files, EInputKinds kinds, CCallRecordSet* pSet,
                     const std::function<void(const CReadProblem&)>& onProblem,
                     const std::function<bool(int64_t)>& onProgress) {
    constexpr int64_t kRowsPerProgress = 4096;
    bool bAllRead = true;
    for (const QString& path : files) {
        CCallFileResult result;
        result.strFile = path;
        pSet->files.push_back(result);
        CCallFileResult& done = pSet->files.back();
        CReadProblem problem;
        QFile f;
        const bool bOpen = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly)
                                                      : OpenInput(path, kinds, &f, &problem);
        if (!bOpen) {
            if (path == QLatin1String("-")) {
                problem = CReadProblem{
                    EProblem::CannotOpen, path, {}, {}, f.errorString(), 0, 0, 0, false};
            }
            onProblem(problem);
            bAllRead = false;
            continue;
        }
        CCallRecordCsvReader reader(f, path);
        if (!reader.ReadHeader(&problem)) {
            onProblem(problem);
            bAllRead = false;
            continue;
        }
        // A file of its own first, so that nothing of a file left out is counted.
        CCallRecordAccumulator calls;
        CCallRecord record;
        bool bStopped = false;
        // Every few thousand rows, good or bad: a file of bad rows is cancelled as soon.
        int64_t nRows = 0;
        for (bool bMore = true; bMore;) {
            switch (reader.Next(&record, &problem)) {
            case CCallRecordCsvReader::ERow::Record:
                // The reader gives only what the accumulator takes (years 0 to 9999, a
                // length of 0 to 24 hours).
                done.nRecords += calls.Add(record) ? 1 : 0;
                break;
            case CCallRecordCsvReader::ERow::Bad:
                onProblem(problem);
                ++done.nRejected;
                break;
            case CCallRecordCsvReader::ERow::Stop:
                onProblem(problem);
                bStopped = true;
                bMore = false;
                break;
            case CCallRecordCsvReader::ERow::End:
                bMore = false;
                break;
            }
            if (bMore && onProgress && ++nRows % kRowsPerProgress == 0 &&
                !onProgress(reader.BytesRead())) {
                pSet->bCancelled = true;
                return false;
            }
        }
        bAllRead = bAllRead && done.nRejected == 0 && !bStopped;
        if (bStopped) {
            continue;
        }
        if (done.nRecords == 0) {
            if (done.nRejected == 0) {
                onProblem(CReadProblem{EProblem::NoRecords, path, {}, {}, {}, 0, 0, 0, true});
                bAllRead = false;
            }
            continue;
        }
        const auto overlapping = [&]() -> const CCallFileResult* {
            for (size_t i = 0; i + 1 < pSet->files.size(); ++i) {
                const CCallFileResult& earlier = pSet->files[i];
                if (earlier.bTaken && calls.FirstStart() < earlier.nLastEnd &&
                    earlier.nFirstStart < calls.LastEnd()) {
                    return &earlier;
                }
            }
            return nullptr;
        }();
        if (overlapping != nullptr) {
            onProblem(CReadProblem{EProblem::OverlappingFiles,
                                   path,
                                   overlapping->strFile,
                                   IsoClockTime(calls.FirstStart()) + QStringLiteral(" – ") +
                                       IsoClockTime(calls.LastEnd()),
                                   {},
                                   0,
                                   0,
                                   0,
                                   true});
            bAllRead = false;
            continue;
        }
        done.bTaken = true;
        done.nFirstStart = calls.FirstStart();
        done.nLastEnd = calls.LastEnd();
        pSet->nRejected += done.nRejected;
        pSet->calls.Merge(calls);
    }
    return bAllRead;
}
