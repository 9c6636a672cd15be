#pragma once

#include "io/CallRecordFiles.h"
#include "io/ReadProblem.h"
#include "model/CallRecords.h"
#include "model/RecordsTrace.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QThread;

// What a read of call records found, kept apart from the sizing until the user takes it.
struct CCallRecordsResult {
    struct CFile {
        QString strFile;
        bool bTaken = false;
        int64_t nRecords = 0;
        int64_t nRejected = 0;
        int64_t nRepeated = 0;       // rows repeating another row of the file (counted)
        int64_t nNotAnswered = 0;    // rows of calls not answered, read past
        bool bMostlyRefused = false; // left out for more than 1 % of its rows refused
        // What its header said beside the roles it found (columns not used, a mapping).
        std::vector<CReadProblem> notes;
        // Why a file was left out: the problem that stopped it, or none where every row was
        // bad (then the first bad row's problem is in firstRow).
        bool bHasReason = false;
        CReadProblem reason;
        bool bHasFirstRow = false;
        CReadProblem firstRow;
    };
    std::vector<CFile> files;
    CCallAnalysis analysis;
    int64_t nRecords = 0;
    int64_t nRejected = 0; // bad rows of the files taken
    // The first bad rows of the files taken, in file order; the rest only counted.
    std::vector<CReadProblem> rejectedShown;
    int64_t nRejectedNotShown = 0;
    // What the sizing keeps of the records: the period, each route's busy hour and peak, and
    // the calls replayed against each channel count.
    CRecordsTrace trace;
    // The calls each route rule took, in the rules' order.
    std::vector<int64_t> ruleHits;
    bool bCancelled = false;
};

// Reads call-record files on a thread of its own, so the window stays responsive. Cancel
// stops the read at its next progress check (every few thousand rows) and its result is then
// dropped whole. Destroying the object cancels a read and waits for the thread to end, so
// closing the window or the program mid-read is safe.
class CCallRecordsReading : public QObject {
    Q_OBJECT

public:
    static constexpr int kRejectedShown = 5;
    static constexpr int kProgressMax = 1000;

    explicit CCallRecordsReading(QObject* pParent = nullptr);
    ~CCallRecordsReading() override;

    // Starts reading files with the columns, rules and calls setup says (a read under way is
    // cancelled first), dates that never tell their order read in eFallbackOrder. Finished
    // follows.
    void Start(const QStringList& files, const CRecordsSetup& setup,
               EDateOrder eFallbackOrder = EDateOrder::Dmy);
    void Cancel();
    bool IsRunning() const { return m_pThread != nullptr; }
    // How far the read is, 0 .. kProgressMax, by bytes.
    int Progress() const;
    // The result of the last read that finished; a cancelled one has bCancelled and no data.
    const CCallRecordsResult& Result() const { return m_result; }

signals:
    void Finished();

private:
    struct CJob;
    void OnThreadFinished();
    void StopThread();

    std::shared_ptr<CJob> m_pJob;
    QThread* m_pThread = nullptr;
    int m_nRead = 0; // which Start the thread belongs to
    CCallRecordsResult m_result;
};
