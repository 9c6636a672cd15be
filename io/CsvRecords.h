#pragma once

#include "io/ReadProblem.h"

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rows of a CSV file (RFC 4180, "\n", "\r\n" or a lone "\r" between rows), read from a
// device in chunks: memory stays bounded by one row. A byte order mark at the start is
// skipped. The separator is "," unless DetectSeparator (before the first row) finds the
// header holds ";" and no comma, as spreadsheets in languages with the decimal comma export.
class CCsvRecords {
public:
    enum class ERecord {
        Record,       // Fields() holds the row
        End,          // no more rows
        TooLong,      // the row is over nMaxRecordBytes: skipped
        Unterminated, // a quoted field runs to the end of the file
        BadQuote,     // a quote inside an unquoted field, or text after a closing one
        TooBig,       // more than nMaxFileBytes were read: reading stops
        ReadError,    // the device failed (its errorString says why)
    };

    CCsvRecords(QIODevice& device, int64_t nMaxRecordBytes, int64_t nMaxFileBytes);

    // With bTabsAndBars, a header of tabs or "|" and no comma is split by the more frequent of
    // the two (and ";").
    char DetectSeparator(bool bTabsAndBars = false);
    // Whether the device can be read only once (a pipe).
    bool Sequential() const { return m_device.isSequential(); }
    void SetSeparator(char c) { m_cSeparator = c; }
    ERecord Next();
    // The next row that is not blank: a header, or a row worth reading.
    ERecord NextNonBlank();

    const std::vector<std::string>& Fields() const { return m_fields; }
    // The line the last row started on (1-based); the 1-based field of a BadQuote.
    int64_t RecordLine() const { return m_nRecordLine; }
    int64_t BadColumn() const { return m_nBadColumn; }
    int64_t BytesRead() const { return m_nRead; }
    // Whether the last row is blank (no text in a single field).
    bool Blank() const;
    int64_t MaxRecordBytes() const { return m_nMaxRecordBytes; }
    int64_t MaxFileBytes() const { return m_nMaxFileBytes; }
    // Why the device failed, in the system's words.
    QString DeviceError() const { return m_device.errorString(); }

private:
    bool Fill();

    QIODevice& m_device;
    int64_t m_nMaxRecordBytes;
    int64_t m_nMaxFileBytes;
    std::string m_buffer;
    size_t m_nPos = 0;
    bool m_bEof = false;
    bool m_bMarkChecked = false; // the start was looked at for a byte order mark
    int64_t m_nRead = 0;
    int64_t m_nLine = 1;
    int64_t m_nRecordLine = 1;
    int64_t m_nBadColumn = 0;
    std::vector<std::string> m_fields;
    char m_cSeparator = ',';
};

// What stopped a row from being read, as every reader of CSV files reports it: the problem,
// the field of a bad quote, the limit a row or the file went over, the system's reason for a
// read error; a file too big is told without a line.
struct CCsvRowProblem {
    EProblem kind = EProblem::CannotOpen;
    int64_t nColumn = 0;
    int64_t nLimit = 0;
    QString strDetail;
    bool bNoLine = false;
};
// None for a row read (Record) and for the end; bHeader: the row is the header.
std::optional<CCsvRowProblem> RowProblem(CCsvRecords::ERecord record, const CCsvRecords& records,
                                         bool bHeader);
// The row's problem as told, in the file strPath at the records' current row.
CReadProblem ReadProblemOf(const CCsvRowProblem& problem, const CCsvRecords& records,
                           const QString& strPath);
// Whether a problem ends the reading of the file (it cannot be read past), or only skips the
// row it is in.
bool ProblemEndsFile(EProblem kind);
