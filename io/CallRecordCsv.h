#pragma once

#include "io/CsvRecords.h"
#include "io/ReadProblem.h"
#include "model/CallRecords.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

class QIODevice;

// Call records as phone systems export them: a CSV file (separated by commas, or by
// semicolons with the decimal comma) whose header names the columns, in any order and any
// case, spaces and hyphens read as "_":
//   start (or start_time, starttime, call_start, begin, datetime, date_time), or a date
//     (date, call_date) and a time (time, call_time) column;
//   duration in seconds, as 125, 125.4 (kept to the millisecond) or 0:02:05 (minutes and
//     seconds 00 to 59; duration_s, duration_sec, duration_seconds, seconds, length), or an
//     end (end_time, endtime, call_end);
//   optionally direction (call_direction, dir: in/incoming/inbound, out/outgoing/outbound,
//     internal/local) and route (trunk/pstn/external, wan/site, internal/local);
//   optionally the call's identifier (id, call_id, uniqueid), by which the same call is
//     known in two files;
//   and columns that are read past: caller, callee, called, calling, from, to, source,
//     destination, src, dst, extension, number, status, disposition, account, cost, user,
//     name, notes.
// Date-times are clock times as written, ISO (2024-10-07 09:30:00, 2024-10-07T09:30, a time
// zone after it is read past) or day/month/year (07/10/2024 09:30:05, 07.10.2024 09:30). A call
// with a route counts on it; without one, an internal call stays internal and any other goes
// to the trunk. Read as a stream, one row in memory at a time.
class CCallRecordCsvReader {
public:
    enum class ERow {
        Record, // *pRecord holds the next call
        Bad,    // the row is bad (*pProblem); reading goes on with the next
        End,    // no more rows
        Stop,   // the file cannot be read further (*pProblem)
    };

    static constexpr int64_t kMaxRecordBytes = 64 * 1024;
    // A year of a large site's calls is a few hundred MB.
    static constexpr int64_t kMaxFileBytes = int64_t{1} << 30;

    CCallRecordCsvReader(QIODevice& device, const QString& strFile);

    bool ReadHeader(CReadProblem* pProblem);
    ERow Next(CCallRecord* pRecord, CReadProblem* pProblem);
    // The identifier of the call Next gave last (empty where the file has none), valid until
    // the next call of Next.
    std::string_view Id() const { return m_id; }
    // The line of the row Next read last.
    int64_t Line() const { return m_records.RecordLine(); }
    int64_t BytesRead() const { return m_records.BytesRead(); }

    static QString KnownColumns();

private:
    ERow Problem(CReadProblem* pProblem, EProblem kind, int64_t nColumn = 0,
                 const QString& detail = {});

    CCsvRecords m_records;
    QString m_strFile;
    std::vector<int> m_columns;       // the kind of each header column
    std::vector<std::string> m_names; // each header column's name as written
    int m_nStart = -1, m_nDate = -1, m_nTime = -1, m_nEnd = -1, m_nDuration = -1;
    int m_nDirection = -1, m_nRoute = -1, m_nId = -1;
    std::string_view m_id;
    bool m_bDecimalComma = false;
};
