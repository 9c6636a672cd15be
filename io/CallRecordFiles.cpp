/*
 * Reads a list of call-record files into one CCallRecordSet, taking each file whole or leaving it
 * out. ReadCallRecords opens each path (the standard input for "-"), appends its result to
 * pSet->files and passes it to ReadOneFile. ReadOneFile builds a reader, reads the header, and
 * then reads the rows through ReadRows into a per-file CFileCalls. When the reader asks for a
 * restart with a decided date order, the file is sought back to its start and read again, and bad
 * rows already told stay quiet. After a full reading, MayTake checks the refused share and any
 * overlap with files taken earlier, and Take moves or merges the file's calls and identities into
 * the set.
 */
#include "io/CallRecordFiles.h"

#include "io/CallRecordCsv.h"
#include "io/FileName.h"
#include "model/ClockTime.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <optional>

// ClockTimeOf splits the seconds into calendar fields, which are printed zero-padded; snprintf
// truncates rather than overruns if a field is wider than expected.
QString IsoClockTime(int64_t nSeconds) {
    const CClockTime t = ClockTimeOf(nSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.nYear, t.nMonth, t.nDay,
                  t.nHour, t.nMinute, t.nSecond);
    return QString::fromLatin1(text);
}

// Needs at least one bad row, and bad rows must exceed 1 % of all rows, compared in integers. With
// 99 records and 2 rejected, 200 > 101, so the file is refused. With 198 and 2, 200 > 200 is
// false, so exactly 1 % is still taken.
bool MostlyRefused(int64_t nRecords, int64_t nRejected) {
    return nRejected > 0 && nRejected * 100 > nRecords + nRejected;
}

namespace {

using FProblem = std::function<void(const CReadProblem&)>;

// One file's calls, kept apart until the file is taken; its bad rows told as kBadRowsTold
// and kBadRowsHeld say.
struct CFileCalls {
    // The file's calls, kept apart from pSet->calls until Take, so a file left out changes nothing
    // in the set.
    CCallRecordAccumulator calls;
    // What identifies each call, used to count repeats within the file and to compare it with
    // files taken earlier.
    CCallIdentities identities;
    // Bad rows past kBadRowsTold, told only once the file passes MayTake; at most kBadRowsHeld are
    // kept.
    std::vector<CReadProblem> held;
    // Bad rows already told, including those counted as told because an earlier reading told them.
    int64_t nTold = 0;
    int64_t nQuietThrough = 0; // a reading again tells nothing up to this line: it was told
    // Set by a Stop row or by the call limit; ReadOneFile then returns false without taking the
    // file.
    bool bStopped = false;
};

// Restart means the reader wants the whole file read again with a date order it has decided.
enum class ERead { Done, Cancelled, Restart };

// The rows of one file after its header, into file; Restart where the dates' order turned.
ERead ReadRows(CCallRecordCsvReader& reader, CCallRecordSet* pSet, CCallFileResult& done,
               CFileCalls& file, const FProblem& onProblem,
               const std::function<bool(int64_t)>& onProgress) {
    // The row count includes skipped and bad rows, so a file of only bad rows still reaches the
    // progress check and can be cancelled.
    constexpr int64_t kRowsPerProgress = 4096;
    CCallRecord record;
    CReadProblem problem;
    // Every few thousand rows, good or bad: a file of bad rows is cancelled as soon.
    int64_t nRows = 0;
    for (bool bMore = true; bMore;) {
        switch (reader.Next(&record, &problem)) {
        case CCallRecordCsvReader::ERow::Record:
            // One call past the most a set keeps refuses the file (nothing more is kept of
            // it); the reader gives only calls in range.
            if (pSet->calls.Records() + file.calls.Records() >= pSet->nMostCalls) {
                // The problem carries nMostCalls as its limit. Setting bStopped keeps every call
                // of this file out of the set, not just the calls past the limit.
                onProblem(CReadProblem{EProblem::TooManyRecords,
                                       done.strFile,
                                       {},
                                       {},
                                       {},
                                       0,
                                       0,
                                       pSet->nMostCalls,
                                       true});
                file.bStopped = true;
                bMore = false;
            } else if (file.calls.Add(record)) {
                file.identities.Add(record, reader.Id());
                ++done.nRecords;
            }
            break;
        case CCallRecordCsvReader::ERow::Skipped:
            break;
        case CCallRecordCsvReader::ERow::Bad:
            ++done.nRejected;
            // On a re-read, lines up to nQuietThrough were already told by the first reading, so
            // they are only counted toward nTold. This keeps the first kBadRowsTold from being
            // told twice.
            if (problem.nLine > 0 && problem.nLine <= file.nQuietThrough) {
                ++file.nTold;
            } else if (file.nTold < kBadRowsTold) {
                onProblem(problem);
                ++file.nTold;
            } else if (static_cast<int64_t>(file.held.size()) < kBadRowsHeld) {
                file.held.push_back(problem);
            }
            break;
        case CCallRecordCsvReader::ERow::Stop:
            onProblem(problem);
            file.bStopped = true;
            bMore = false;
            break;
        case CCallRecordCsvReader::ERow::Restart:
            // Returns at once, with no progress check; ReadOneFile clears the file's state before
            // reading again.
            return ERead::Restart;
        case CCallRecordCsvReader::ERow::End:
            bMore = false;
            break;
        }
        // nRows grows only while there is a callback and more to read. A false answer from
        // onProgress sets bCancelled, which makes ReadCallRecords stop every remaining file.
        if (bMore && onProgress && ++nRows % kRowsPerProgress == 0 &&
            !onProgress(reader.BytesRead())) {
            pSet->bCancelled = true;
            return ERead::Cancelled;
        }
    }
    return ERead::Done;
}

// The bad rows held back, told once the file is taken; those beyond them counted.
void TellHeld(const CFileCalls& file, const CCallFileResult& done, const FProblem& onProblem) {
    for (const CReadProblem& p : file.held) {
        onProblem(p);
    }
    // Bad rows neither told nor held. For example, with 10500 rejected, 10 told and 10000 held,
    // one TooManyBadRows problem is told with strValue 490 and nLimit 10010.
    const int64_t nNotTold = done.nRejected - file.nTold - static_cast<int64_t>(file.held.size());
    if (nNotTold > 0) {
        CReadProblem more{EProblem::TooManyBadRows, done.strFile, {}, {}, {}, 0, 0, 0, true};
        more.strValue = QString::number(nNotTold);
        more.nLimit = file.nTold + static_cast<int64_t>(file.held.size());
        onProblem(more);
    }
}

// Whether the file's calls may join the set: not mostly refused, no call of a file taken.
bool MayTake(CCallRecordSet* pSet, CCallFileResult& done, CFileCalls& file,
             const FProblem& onProblem) {
    // With bKeepGoing a mostly refused file goes on to the overlap check. Otherwise the held rows
    // are never shown, so everything past nTold is counted as not told.
    if (MostlyRefused(done.nRecords, done.nRejected) && !pSet->bKeepGoing) {
        CReadProblem more{EProblem::TooManyBadRows, done.strFile, {}, {}, {}, 0, 0, 0, true};
        more.strValue = QString::number(done.nRejected - file.nTold);
        more.nLimit = file.nTold;
        // The count is told only when some bad rows went untold.
        if (done.nRejected > file.nTold) {
            onProblem(more);
        }
        CReadProblem refused{EProblem::MostlyRefused, done.strFile, {}, {}, {}, 0, 0, 0, true};
        refused.strValue = QString::number(done.nRejected);
        refused.nLimit = done.nRecords + done.nRejected;
        onProblem(refused);
        done.bMostlyRefused = true;
        return false;
    }
    // done.nRepeated comes from Finish, which is called here before the identities are compared
    // with earlier files.
    done.nRepeated = file.identities.Finish();
    const CCallFileResult* pHolder = nullptr;
    std::optional<CSameCall> same;
    // takenCalls has one entry per taken file, in files' order, so k advances only on taken files
    // to stay aligned. The bound i + 1 leaves out the last entry, which is the file being read.
    // The loop stops at the first match.
    for (size_t i = 0, k = 0; i + 1 < pSet->files.size() && !same; ++i) {
        if (pSet->files[i].bTaken) {
            same = file.identities.FoundIn(pSet->takenCalls[k++]);
            pHolder = &pSet->files[i];
        }
    }
    if (same) {
        // bById chooses between a shared identifier and a shared call. The problem holds the
        // matching call's start as ISO text and the shown name of the file that already holds it.
        onProblem(CReadProblem{same->bById ? EProblem::SameIdInFiles : EProblem::SameCallInFiles,
                               done.strFile,
                               {},
                               IsoClockTime(same->nStart),
                               FileName::Shown(pHolder->strFile),
                               0,
                               0,
                               0,
                               true});
        return false;
    }
    // Held bad rows are told only once the file is sure to be taken.
    TellHeld(file, done, onProblem);
    return true;
}

void Take(CCallRecordSet* pSet, CCallFileResult& done, CFileCalls& file,
          const CCallRecordCsvReader& reader) {
    done.bTaken = true;
    done.nFirstStart = file.calls.FirstStart();
    done.nLastEnd = file.calls.LastEnd();
    pSet->nRejected += done.nRejected;
    pSet->nNotAnswered += done.nNotAnswered;
    // Sized to the rules again, and the loop is bounded by both sizes, so a reader reporting more
    // hits than there are rules cannot write past the end.
    pSet->ruleHits.resize(pSet->rules.size(), 0);
    for (size_t k = 0; k < reader.RuleHits().size() && k < pSet->ruleHits.size(); ++k) {
        pSet->ruleHits[k] += reader.RuleHits()[k];
    }
    // The first file taken is moved in whole: no second copy of its calls at once.
    if (pSet->calls.Records() == 0) {
        pSet->calls = std::move(file.calls);
    } else {
        pSet->calls.Merge(file.calls);
    }
    // Pushed only for taken files, which keeps takenCalls parallel to the taken entries of files
    // that MayTake walks.
    pSet->takenCalls.push_back(std::move(file.identities));
}

// One file into the set: false where it was not taken whole without a problem.
bool ReadOneFile(QFile& f, CCallRecordSet* pSet, CCallFileResult& done, const FProblem& onProblem,
                 const std::function<bool(int64_t)>& onProgress, const FProblem& onNote) {
    // Lives outside the loop so that nQuietThrough survives each restart.
    CFileCalls file;
    EDateOrder eDecided = EDateOrder::Auto;
    int64_t nDecidedLine = 0;
    for (;;) {
        // A fresh reader for each reading, over the same QFile.
        CCallRecordCsvReader reader(f, done.strFile);
        reader.SetMapping(pSet->columns);
        reader.SetRules(&pSet->rules);
        reader.SetAllCalls(pSet->bAllCalls);
        reader.SetDateOrder(pSet->eDateOrder, pSet->eFallbackOrder);
        // From the second reading on, the date order is fixed from the line at which the first
        // reading decided it.
        if (eDecided != EDateOrder::Auto) {
            reader.SetDecidedOrder(eDecided, nDecidedLine);
        }
        CReadProblem problem;
        if (!reader.ReadHeader(&problem)) {
            onProblem(problem);
            return false;
        }
        bool bAllRead = true;
        // Header notes are gathered and told on the first reading only, so a restart does not
        // repeat them.
        if (eDecided == EDateOrder::Auto) {
            done.notes = reader.Notes();
            for (const CReadProblem& note : done.notes) {
                bAllRead = bAllRead && note.kind != EProblem::MappedColumnMissing;
                if (onNote) {
                    onNote(note);
                }
            }
        }
        const ERead read = ReadRows(reader, pSet, done, file, onProblem, onProgress);
        if (read == ERead::Cancelled) {
            return false;
        }
        if (read == ERead::Restart) {
            // Read again from the start in the order shown; what was told is not told again.
            eDecided = reader.RestartOrder();
            nDecidedLine = reader.RestartLine();
            file.nQuietThrough =
                std::max(file.nQuietThrough, file.nTold > 0 ? reader.Line() : int64_t{0});
            // Everything counted so far is dropped, so the second reading starts from nothing.
            file.calls = CCallRecordAccumulator();
            file.identities = CCallIdentities();
            file.held.clear();
            file.nTold = 0;
            done.nRecords = 0;
            done.nRejected = 0;
            // If seeking back fails, the file is reported as CannotOpen with Qt's error text.
            if (!f.seek(0)) {
                onProblem(CReadProblem{
                    EProblem::CannotOpen, done.strFile, {}, {}, f.errorString(), 0, 0, 0, true});
                return false;
            }
            continue;
        }
        // Taken before the bStopped check; it only reaches the set through Take.
        done.nNotAnswered = reader.NotAnswered();
        if (file.bStopped) {
            return false;
        }
        for (const CReadProblem& note : reader.EndNotes()) {
            done.notes.push_back(note);
            if (onNote) {
                onNote(note);
            }
        }
        // A file with no records is never taken. NoRecords is told only when there were no bad
        // rows either, because bad rows were already told.
        if (done.nRecords == 0) {
            if (done.nRejected == 0) {
                onProblem(
                    CReadProblem{EProblem::NoRecords, done.strFile, {}, {}, {}, 0, 0, 0, true});
            }
            return false;
        }
        if (!MayTake(pSet, done, file, onProblem)) {
            return false;
        }
        Take(pSet, done, file, reader);
        // The file is taken either way, but true needs every mapped column present and no bad row.
        return bAllRead && done.nRejected == 0;
    }
}

} // namespace

bool ReadCallRecords(const QStringList& files, EInputKinds kinds, CCallRecordSet* pSet,
                     const std::function<void(const CReadProblem&)>& onProblem,
                     const std::function<bool(int64_t)>& onProgress,
                     const std::function<void(const CReadProblem&)>& onNote) {
    // Sized before any file is read, so ruleHits has one entry per rule even when no file is
    // taken.
    pSet->ruleHits.resize(pSet->rules.size(), 0);
    bool bAllRead = true;
    for (const QString& path : files) {
        CCallFileResult result;
        result.strFile = path;
        // Every path gets an entry, even one that cannot be opened. done refers to the back of
        // files, and no other entry is pushed while it is in use.
        pSet->files.push_back(result);
        CCallFileResult& done = pSet->files.back();
        CReadProblem problem;
        QFile f;
        // "-" opens the standard input directly; other paths go through OpenInput, which fills
        // problem on failure.
        const bool bOpen = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly)
                                                      : OpenInput(path, kinds, &f, &problem);
        if (!bOpen) {
            // The standard input's problem is built here from the file's error text.
            if (path == QLatin1String("-")) {
                problem = CReadProblem{
                    EProblem::CannotOpen, path, {}, {}, f.errorString(), 0, 0, 0, false};
            }
            onProblem(problem);
            bAllRead = false;
            continue;
        }
        // ReadOneFile is called before the &&, so every file is still read after an earlier one
        // fails.
        bAllRead = ReadOneFile(f, pSet, done, onProblem, onProgress, onNote) && bAllRead;
        if (pSet->bCancelled) {
            return false;
        }
    }
    return bAllRead;
}
