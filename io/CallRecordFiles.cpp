#include "io/CallRecordFiles.h"

#include "io/CallRecordCsv.h"
#include "io/FileName.h"
#include "model/ClockTime.h"

#include <QFile>

#include <cstdio>
#include <optional>

QString IsoClockTime(int64_t nSeconds) {
    const CClockTime t = ClockTimeOf(nSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.nYear, t.nMonth, t.nDay,
                  t.nHour, t.nMinute, t.nSecond);
    return QString::fromLatin1(text);
}

bool ReadCallRecords(const QStringList& files, EInputKinds kinds, CCallRecordSet* pSet,
                     const std::function<void(const CReadProblem&)>& onProblem,
                     const std::function<bool(int64_t)>& onProgress,
                     const std::function<void(const CReadProblem&)>& onNote) {
    constexpr int64_t kRowsPerProgress = 4096;
    pSet->ruleHits.resize(pSet->rules.size(), 0);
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
        reader.SetMapping(pSet->columns);
        reader.SetRules(&pSet->rules);
        reader.SetAllCalls(pSet->bAllCalls);
        if (!reader.ReadHeader(&problem)) {
            onProblem(problem);
            bAllRead = false;
            continue;
        }
        done.notes = reader.Notes();
        for (const CReadProblem& note : done.notes) {
            bAllRead = bAllRead && note.kind != EProblem::MappedColumnMissing;
            if (onNote) {
                onNote(note);
            }
        }
        // A file of its own first, so that nothing of a file left out is counted.
        CCallRecordAccumulator calls;
        CCallIdentities identities;
        CCallRecord record;
        bool bStopped = false;
        // Every few thousand rows, good or bad: a file of bad rows is cancelled as soon.
        int64_t nRows = 0;
        for (bool bMore = true; bMore;) {
            switch (reader.Next(&record, &problem)) {
            case CCallRecordCsvReader::ERow::Record:
                // One call past the most a set keeps refuses the file (nothing more is kept
                // of it); the reader gives only calls in range.
                if (pSet->calls.Records() + calls.Records() >= pSet->nMostCalls) {
                    onProblem(CReadProblem{
                        EProblem::TooManyRecords, path, {}, {}, {}, 0, 0, pSet->nMostCalls, true});
                    bStopped = true;
                    bMore = false;
                } else if (calls.Add(record)) {
                    identities.Add(record, reader.Id());
                    ++done.nRecords;
                }
                break;
            case CCallRecordCsvReader::ERow::Skipped:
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
        done.nNotAnswered = reader.NotAnswered();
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
        done.nRepeated = identities.Finish();
        const CCallFileResult* pHolder = nullptr;
        std::optional<CSameCall> same;
        for (size_t i = 0, k = 0; i + 1 < pSet->files.size() && !same; ++i) {
            if (pSet->files[i].bTaken) {
                same = identities.FoundIn(pSet->takenCalls[k++]);
                pHolder = &pSet->files[i];
            }
        }
        if (same) {
            onProblem(
                CReadProblem{same->bById ? EProblem::SameIdInFiles : EProblem::SameCallInFiles,
                             path,
                             {},
                             IsoClockTime(same->nStart),
                             FileName::Shown(pHolder->strFile),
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
        pSet->nNotAnswered += done.nNotAnswered;
        pSet->ruleHits.resize(pSet->rules.size(), 0);
        for (size_t k = 0; k < reader.RuleHits().size() && k < pSet->ruleHits.size(); ++k) {
            pSet->ruleHits[k] += reader.RuleHits()[k];
        }
        // The first file taken is moved in whole: no second copy of its calls at once.
        if (pSet->calls.Records() == 0) {
            pSet->calls = std::move(calls);
        } else {
            pSet->calls.Merge(calls);
        }
        pSet->takenCalls.push_back(std::move(identities));
    }
    return bAllRead;
}
