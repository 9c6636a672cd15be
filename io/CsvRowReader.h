#pragma once

#include "io/CsvRecords.h"
#include "io/ReadProblem.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QIODevice;

// The rows of a CSV file below its header, as every reader of rows takes them: blank rows
// read past, and a row the tokenizer cannot read or not as wide as the header told the one
// way, at the row's line and, where there is one, its column's name and cell. Read as a
// stream over CCsvRecords: one row in memory at a time.
class CCsvRowReader {
public:
    enum class ERow {
        Row,  // Fields() holds the row, one field a column
        Bad,  // the row is bad (*pProblem); reading goes on with the next
        End,  // no more rows
        Stop, // the file cannot be read further (*pProblem)
    };

    // strFile names the file in problems.
    CCsvRowReader(QIODevice& device, const QString& strFile, int64_t nMaxRecordBytes,
                  int64_t nMaxFileBytes);

    // The rows before the header is found, to look for it.
    CCsvRecords& Records() { return m_records; }
    const CCsvRecords& Records() const { return m_records; }
    // Whether the row read as the header (record) can be one: false (*pProblem) where the
    // tokenizer could not read it.
    bool HeaderReadable(CCsvRecords::ERecord record, CReadProblem* pProblem) const;
    // The header found: the name each column is told by in problems, one a column.
    void SetColumns(std::vector<std::string> names) { m_names = std::move(names); }
    const std::vector<std::string>& Columns() const { return m_names; }

    // The next row that is not blank, as wide as the header, or its problem.
    ERow Next(CReadProblem* pProblem);
    const std::vector<std::string>& Fields() const { return m_records.Fields(); }
    // The line the row read last starts on (1 up).
    int64_t Line() const { return m_records.RecordLine(); }

    // A problem at the row (nColumn 0) or at a column of it (1 up): the column's name and the
    // cell as found.
    CReadProblem ProblemAt(EProblem kind, int64_t nColumn = 0, const QString& detail = {}) const;
    // Whether a problem skips its row (Bad) or ends the file (Stop).
    static ERow RowOf(EProblem kind);

private:
    CCsvRecords m_records;
    QString m_strFile;
    std::vector<std::string> m_names;
};
