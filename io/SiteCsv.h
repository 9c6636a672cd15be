#pragma once

#include "io/CsvRowReader.h"
#include "io/ReadProblem.h"
#include "io/SiteInput.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QIODevice;
struct CLinkCellProblem;
struct CSiteCsvRow;

// Sites from a CSV file (RFC 4180, UTF-8): a header row naming the columns, in any order,
// then one site a row.
//   site, ip_phones, analog_phones, aa, virtual_extensions, trunk_calls, wan_calls,
//   fax_sessions, aa_calls, vm_sessions, recording_sessions, external_memory_mb
// and the optional traffic columns users, erlangs_per_user (default 0.1), trunk_share
// (default 1; a share of all the traffic), gos (default 0.01), internal_share (default 0;
// alone, the trunk takes the rest), minutes_per_day (instead of erlangs_per_user) with
// busy_hour_factor (default 0.17), traffic_model (default erlang-b) and recall. A missing
// column or an empty cell is 0; with users given, an empty trunk_calls or wan_calls is the
// channels of its share of the traffic by the model. A header with ";" between its names
// (and no comma) makes ";" the separator and "," the decimal mark (a point is still taken),
// as spreadsheets in Spanish write CSV. The optional link columns (io/LinkColumns.h) give a
// site its WAN link. The optional project columns: role (hub, or empty for a branch; one hub
// a file) and breakout_share (a branch's share of its WAN traffic that leaves through the
// hub's trunk, 0–1, default 0). The optional texts contact and contact_phone say whom to call
// at the site (model/SiteFields.h names the site's columns). Read as a stream: memory stays
// bounded by one row; a row over kMaxRecordBytes is told and skipped.
class CSiteCsvReader {
public:
    enum class ERow {
        Site, // *pSite holds the next site
        Bad,  // the row is bad (*pProblem); reading goes on with the next
        End,  // no more rows
        Stop, // the file cannot be read further (*pProblem)
    };

    static constexpr int64_t kMaxRecordBytes = 64 * 1024;
    static constexpr int64_t kMaxFileBytes = int64_t{256} * 1024 * 1024;

    // strFile names the file in problems and in the default site names.
    CSiteCsvReader(QIODevice& device, const QString& strFile);
    ~CSiteCsvReader();

    // The header first: false (with *pProblem) when the file cannot be read as sites.
    bool ReadHeader(CReadProblem* pProblem);
    ERow Next(CSiteInput* pSite, CReadProblem* pProblem);

    // Whether the header names the role column: only then can the file be a project.
    bool HasRoleColumn() const;

    // The column names the reader knows, comma-separated (for messages and help).
    static QString KnownColumns();

private:
    ERow Problem(CReadProblem* pProblem, EProblem kind, int64_t nColumn = 0);
    ERow Problem(CReadProblem* pProblem, EProblem kind, int64_t nColumn, const QString& detail);
    // A link cell's problem, at the cell of the column it names.
    ERow BadLink(const CLinkCellProblem& link, CReadProblem* pProblem);
    // The header's column (1 up) of a kind of column, 0 where the header has none.
    int64_t ColumnOf(int kind) const;
    // The row's cells one by one, then the checks of the row as a whole: a row's problem, or
    // none when the row is a site.
    std::optional<ERow> ReadCells(CSiteCsvRow& row, CReadProblem* pProblem);
    std::optional<ERow> FinishRow(CSiteCsvRow& row, CReadProblem* pProblem);
    std::optional<ERow> CheckTraffic(CSiteCsvRow& row, CReadProblem* pProblem);
    std::optional<ERow> CallsFromTraffic(CSiteCsvRow& row, CReadProblem* pProblem);
    std::optional<ERow> TakeRole(CSiteCsvRow& row, CReadProblem* pProblem);

    CCsvRowReader m_rows; // its columns: the names the reader knows them by
    QString m_strFile;
    QString m_strBaseName;
    std::vector<int> m_columns; // the kind of each header column
    bool m_bDecimalComma = false;
    std::optional<std::string> m_hubSite; // the hub's name, once a row made it the hub
};
