/*
 * Runs a call-record read on a QThread. Start copies the files and setup into a CJob shared with
 * the thread, sums the file sizes as the progress total and starts a thread that calls CJob::Run.
 * Run reads the files one at a time into one CCallRecordSet, gathers per-file results and the
 * first rejected rows, then analyses and replays the calls. While the thread runs, the UI side
 * only touches the job's atomics; OnThreadFinished, reached through the thread's finished signal,
 * waits, moves the result out and frees the thread and the job before emitting Finished.
 * StopThread sets the cancel flag and waits, so a new Start or the destructor never leaves a
 * thread running.
 */
#include "ui/sizing/CallRecordsReading.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>

// Held through shared_ptr by both this object and the thread's lambda, so the job outlives m_pJob
// being reset while the thread still runs.
struct CCallRecordsReading::CJob {
    QStringList files;
    CRecordsSetup setup;
    EDateOrder eFallbackOrder = EDateOrder::Dmy;
    // Written by the UI thread, read by the reading thread at every progress callback.
    std::atomic<bool> bCancel = false;
    // Written by the reading thread, read by Progress on the UI thread.
    std::atomic<int64_t> nBytesDone = 0;
    // Set before the thread starts and never changed after.
    int64_t nBytesTotal = 0;
    CCallRecordsResult result; // the thread's own until it ends

    void Run() {
        CCallRecordSet set;
        set.columns = setup.columns;
        set.rules = setup.rules;
        set.bAllCalls = setup.bAllCalls;
        set.eDateOrder = setup.eDateOrder;
        set.bKeepGoing = setup.bKeepGoing;
        set.eFallbackOrder = eFallbackOrder;
        // Bytes of the files already finished, added to the current file's progress so the total
        // rises across files.
        int64_t nBefore = 0;
        for (const QString& path : files) {
            if (bCancel) {
                break;
            }
            // Index where this file's entry will appear in set.files; if the set does not grow,
            // the read gave no entry and the loop stops.
            const size_t nFile = set.files.size();
            std::vector<CReadProblem> problems;
            int64_t nProblems = 0;
            // One file at a time into the same set: the calls it shares with earlier files are
            // checked as in a read of all at once, and the progress knows which file it is in.
            ReadCallRecords(
                QStringList{path}, EInputKinds::RegularFiles, &set,
                [&](const CReadProblem& p) {
                    // Keeps kRejectedShown + 1 = 6 entries; from the seventh problem on, the last
                    // slot is overwritten. With 10 problems, slots 0 to 4 hold the first five and
                    // slot 5 holds the tenth.
                    ++nProblems;
                    // The first few for the window, and the last: a stop or a refusal.
                    if (problems.size() < static_cast<size_t>(kRejectedShown) + 1) {
                        problems.push_back(p);
                    } else {
                        problems.back() = p;
                    }
                },
                [&](int64_t nRead) {
                    // nRead counts bytes within the current file; returning false asks the reader
                    // to stop.
                    nBytesDone = nBefore + nRead;
                    return !bCancel;
                });
            if (set.bCancelled || set.files.size() <= nFile) {
                break;
            }
            // The finished file's size on disk is added, and the shown progress is moved to that
            // point.
            nBefore += QFileInfo(path).size();
            nBytesDone = nBefore;
            const CCallFileResult& done = set.files[nFile];
            CCallRecordsResult::CFile file;
            file.strFile = done.strFile;
            file.bTaken = done.bTaken;
            file.nRecords = done.nRecords;
            file.nRejected = done.nRejected;
            file.nNotAnswered = done.nNotAnswered;
            file.notes = done.notes;
            file.nRepeated = done.nRepeated;
            file.bMostlyRefused = done.bMostlyRefused;
            // The bad rows were told first; a problem after them stopped or refused the file.
            if (!problems.empty() && (nProblems > done.nRejected || done.bMostlyRefused)) {
                file.bHasReason = true;
                file.reason = problems.back();
            }
            if (done.nRejected > 0) {
                file.bHasFirstRow = true;
                file.firstRow = problems.front();
            }
            if (done.bTaken) {
                // Only taken files add rows, at most kRejectedShown over all files, and never more
                // than this file kept.
                const int64_t nRows = std::min<int64_t>(done.nRejected, kRejectedShown);
                for (int64_t i = 0; i < nRows && i < static_cast<int64_t>(problems.size()); ++i) {
                    if (result.rejectedShown.size() < static_cast<size_t>(kRejectedShown)) {
                        result.rejectedShown.push_back(problems[static_cast<size_t>(i)]);
                    }
                }
            }
            result.files.push_back(file);
        }
        // A cancel seen at any point drops everything gathered so far.
        if (bCancel || set.bCancelled) {
            result = CCallRecordsResult{};
            result.bCancelled = true;
            return;
        }
        result.analysis = set.calls.Analyse();
        result.nRecords = result.analysis.nRecords;
        const CCallReplay replay = ReplayCalls(set.calls);
        CRecordsTrace& trace = result.trace;
        trace.nCalls = result.analysis.nRecords;
        trace.nDays = result.analysis.nDays;
        trace.nFirstStart = result.analysis.nFirstStart;
        trace.nLastEnd = result.analysis.nLastEnd;
        // Only the trunk and WAN routes are traced; the enum's value indexes both the analysis
        // routes and the replay.
        for (const ECallRoute route : {ECallRoute::Trunk, ECallRoute::Wan}) {
            const auto r = static_cast<size_t>(route);
            (route == ECallRoute::Trunk ? trace.trunk : trace.wan) =
                RouteTraceOf(result.analysis.routes[r], replay[r]);
        }
        result.ruleHits = set.ruleHits;
        result.nRejected = set.nRejected;
        // Bad rows counted but not among the shown ones, over the files taken.
        result.nRejectedNotShown =
            set.nRejected - static_cast<int64_t>(result.rejectedShown.size());
    }
};

CCallRecordsReading::CCallRecordsReading(QObject* pParent) : QObject(pParent) {}

CCallRecordsReading::~CCallRecordsReading() {
    StopThread();
}

// wait blocks until Run returns, which happens at the reader's next progress check once bCancel is
// set.
void CCallRecordsReading::StopThread() {
    if (m_pThread == nullptr) {
        return;
    }
    m_pJob->bCancel = true;
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
    m_pJob.reset();
}

void CCallRecordsReading::Start(const QStringList& files, const CRecordsSetup& setup,
                                EDateOrder eFallbackOrder) {
    // Any read under way is stopped and its thread freed before the new job replaces it.
    StopThread();
    m_pJob = std::make_shared<CJob>();
    m_pJob->files = files;
    m_pJob->setup = setup;
    m_pJob->eFallbackOrder = eFallbackOrder;
    for (const QString& path : files) {
        // Negative sizes count as nothing toward the total.
        m_pJob->nBytesTotal += std::max<int64_t>(QFileInfo(path).size(), 0);
    }
    std::shared_ptr<CJob> pJob = m_pJob;
    // The lambda captures its own copy of the pointer, so the job stays alive until the thread is
    // done with it.
    m_pThread = QThread::create([pJob] { pJob->Run(); });
    // Finished reaches this object on its own thread, after the job has ended; that of a
    // read already stopped by a newer one is ignored.
    const int nRead = ++m_nRead;
    connect(m_pThread, &QThread::finished, this, [this, nRead] {
        if (nRead == m_nRead) {
            OnThreadFinished();
        }
    });
    m_pThread->start();
}

void CCallRecordsReading::Cancel() {
    // Only sets the flag; the read ends later and Finished still follows.
    if (m_pJob != nullptr) {
        m_pJob->bCancel = true;
    }
}

int CCallRecordsReading::Progress() const {
    // With no job or a zero total the progress is 0, which also avoids dividing by zero.
    if (m_pJob == nullptr || m_pJob->nBytesTotal <= 0) {
        return 0;
    }
    const double d =
        static_cast<double>(m_pJob->nBytesDone.load()) / static_cast<double>(m_pJob->nBytesTotal);
    // Example: 3 of 4 megabytes done gives 0.75 × 1000 = 750.
    return static_cast<int>(std::clamp(d, 0.0, 1.0) * kProgressMax);
}

void CCallRecordsReading::OnThreadFinished() {
    // A thread already stopped and freed by StopThread leaves nothing to collect.
    if (m_pThread == nullptr) {
        return;
    }
    // Waiting ensures Run has returned before its result is moved and the thread is deleted.
    m_pThread->wait();
    m_result = std::move(m_pJob->result);
    // A cancel set after the read had finished still drops the result whole.
    if (m_pJob->bCancel) {
        m_result = CCallRecordsResult{};
        m_result.bCancelled = true;
    }
    delete m_pThread;
    m_pThread = nullptr;
    m_pJob.reset();
    emit Finished();
}
