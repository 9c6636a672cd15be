#pragma once

#include "io/CallColumns.h"
#include "io/CallHeaderRoles.h"
#include "io/CallRecordValues.h"
#include "io/CsvRowReader.h"
#include "io/ReadProblem.h"
#include "model/CallRecords.h"
#include "model/RouteRules.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class QIODevice;

// Call records as phone systems and call loggers export them: a CSV file (separated by
// commas; by semicolons with the decimal comma; by tabs or "|") whose header names the columns,
// in any order. Title or blank lines above the header are read past: the header is the first
// line that names a start and a length. Each column's role is known by its name (CallColumns:
// English and Spanish, case, accents, separators and a unit in brackets ignored) or given by
// a mapping; columns of no role are read past and named once (Notes). The roles:
//   start (a date and time), or a date and a time column (a date column alone may hold the
//     date and time, as raw exports write "calldate");
//   duration in seconds, as 125, 125.4 (kept to the millisecond), 0:02:05 (minutes and
//     seconds 00 to 59) or with units (40 s, 1 min 5 s), or an end; or a billed duration (the
//     talk time), which where given is the call's duration, and no longer than the call;
//   optionally direction (in/incoming/inbound/entrante, out/outgoing/outbound/saliente,
//     internal/local/interna) and route (trunk/pstn/external, wan/site, internal/local, or a
//     trunk or channel name that the route rules read; a second channel column is read by
//     them too);
//   optionally disposition (answered ...), caller and callee, or a logger's extension and
//     other party (the rules' numbers), and the call's identifier, by which the same call is
//     known in two files.
// Only answered calls count (an answered disposition, or a billed duration above 0 where the
// disposition does not say the call was not answered; with neither column every call) unless
// all calls are asked for. Date-times are clock times as written, ISO (2024-10-07 09:30:00,
// 2024-10-07T09:30, a time zone after it is read past) or two fields and the year (07/10/2024
// 09:30:05, 10/07/24 9:30 AM; a two-digit year is 2000 to 2099), day/month or month/day as
// the order given says, else as the data shows (a first field above 12 makes it day/month,
// a second one month/day), else as the fallback. A call takes the route of the first route
// rule it matches; else the route its row gives; else an internal call stays internal, one
// with an empty route between two extensions is internal, and any other goes to the trunk.
// Read as a stream, one row in memory at a time.
class CCallRecordCsvReader {
public:
    enum class ERow {
        Record,  // *pRecord holds the next call
        Bad,     // the row is bad (*pProblem); reading goes on with the next
        Skipped, // a call not answered, read past (NotAnswered counts it): no problem
        End,     // no more rows
        Stop,    // the file cannot be read further (*pProblem)
        // The dates were read in one order until a row showed the other: the file is to be
        // read again from its start in RestartOrder (a file that can be read again only).
        Restart,
    };

    static constexpr int64_t kMaxRecordBytes = 64 * 1024;
    // A year of a large site's calls is a few hundred MB.
    static constexpr int64_t kMaxFileBytes = int64_t{1} << 30;

    CCallRecordCsvReader(QIODevice& device, const QString& strFile);

    // Before ReadHeader: the columns given by role (the others known by their names), the
    // route rules (kept by reference, to outlive the reading), and whether every call counts
    // or only the answered ones.
    void SetMapping(const CCallColumnMapping& mapping) { m_mapping = mapping; }
    void SetRules(const std::vector<CRouteRule>* pRules) { m_pRules = pRules; }
    void SetAllCalls(bool bAll) { m_bAllCalls = bAll; }
    // The order of dates written as two fields and the year: given (Dmy, Mdy, Ymd), or Auto,
    // found in the data and read as fallback (Dmy or Mdy) until the data says.
    void SetDateOrder(EDateOrder given, EDateOrder fallback);
    // Read again after a Restart: the order the data showed at nLine.
    void SetDecidedOrder(EDateOrder order, int64_t nLine);
    EDateOrder RestartOrder() const { return m_eOrder; }
    int64_t RestartLine() const { return m_nDecidedLine; }

    bool ReadHeader(CReadProblem* pProblem);
    // What the header told besides a refusal: the columns of no role (UnusedColumns), a
    // mapped column the header does not have (MappedColumnMissing).
    const std::vector<CReadProblem>& Notes() const { return m_notes; }
    // What the rows told, after the end: the date order as found or assumed, two-digit years,
    // calls between two extensions taken as internal.
    std::vector<CReadProblem> EndNotes() const;
    // The column of a role (0-based), or -1.
    int ColumnOf(ECallRole role) const { return m_roles[static_cast<size_t>(role)]; }
    // Rows read past as calls not answered (so far).
    int64_t NotAnswered() const { return m_nNotAnswered; }
    // The calls each rule took (so far), in the rules' order.
    const std::vector<int64_t>& RuleHits() const { return m_ruleHits; }
    ERow Next(CCallRecord* pRecord, CReadProblem* pProblem);
    // The identifier of the call Next gave last (empty where the file has none), valid until
    // the next call of Next.
    std::string_view Id() const { return m_id; }
    // The line of the row Next read last.
    int64_t Line() const { return m_rows.Line(); }
    int64_t BytesRead() const { return m_rows.Records().BytesRead(); }

    static QString KnownColumns();

    // A number of 2 to 5 digits: an extension of the phone system rather than an outside
    // number.
    static bool IsExtension(std::string_view text);

private:
    enum class EDay { Ok, Bad, WrongOrder, Restart };
    bool FindHeader(CReadProblem* pProblem);
    bool CheckRoles(CReadProblem* pProblem);
    ERow ReadRow(const std::vector<std::string>& fields, CCallRecord* pRecord,
                 CReadProblem* pProblem);
    ERow StartOf(const std::vector<std::string>& fields, int64_t* pStart, CReadProblem* pProblem);
    ERow RouteOf(const std::vector<std::string>& fields, CCallRecord* pRecord, int32_t* pRule,
                 CReadProblem* pProblem);
    EDay DayOf(const CallValues::CDate& date, int64_t* pSeconds);
    ERow DayProblem(EDay day, int nColumn, CReadProblem* pProblem);
    ERow Problem(CReadProblem* pProblem, EProblem kind, int64_t nColumn = 0,
                 const QString& detail = {});

    CCsvRowReader m_rows; // its columns: the header's names as written
    QString m_strFile;
    int Field(ECallRole role) const { return m_roles[static_cast<size_t>(role)]; }

    CCallColumnMapping m_mapping;
    const std::vector<CRouteRule>* m_pRules = nullptr;
    bool m_bAllCalls = false;
    std::array<int, kCallRoleCount> m_roles{};
    int m_nOtherRoute = -1; // a second channel column, for the rules
    std::vector<CReadProblem> m_notes;
    std::vector<int64_t> m_ruleHits;
    int64_t m_nNotAnswered = 0;
    std::string_view m_id;
    bool m_bDecimalComma = false;
    // The date order: given, else the one read so far (the fallback until a row decides).
    EDateOrder m_eGivenOrder = EDateOrder::Auto;
    EDateOrder m_eOrder = EDateOrder::Dmy;
    bool m_bOrderFixed = false;
    int64_t m_nDecidedLine = 0;
    bool m_bAmbiguousRead = false; // a date both orders read, told apart by the order only
    bool m_bTwoDigitYears = false;
    int64_t m_nExtensionsInternal = 0;
};
