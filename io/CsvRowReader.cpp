/*
 * Reads a CSV file row by row on top of CCsvRecords, checking each row against the header's names
 * in m_names. Next skips blank rows and returns Row, End, Bad for a row to skip, or Stop when the
 * file can be read no further. It fills pProblem with the file, the line, and the field's name and
 * quoted value where known. HeaderReadable reports a problem in the header row itself.
 */
#include "io/CsvRowReader.h"

#include <optional>

CCsvRowReader::CCsvRowReader(QIODevice& device, const QString& strFile, int64_t nMaxRecordBytes,
                             int64_t nMaxFileBytes)
    : m_records(device, nMaxRecordBytes, nMaxFileBytes), m_strFile(strFile) {}

// Record and End pass; any other result is told with the header's kinds, and only a read error
// loses its line.
bool CCsvRowReader::HeaderReadable(CCsvRecords::ERecord record, CReadProblem* pProblem) const {
    const std::optional<CCsvRowProblem> p = RowProblem(record, m_records, true);
    if (!p) {
        return true;
    }
    if (pProblem != nullptr) {
        // A read error is the file's, at no line.
        *pProblem = CReadProblem{
            p->kind,    m_strFile,    {},
            {},         p->strDetail, p->kind == EProblem::CannotOpen ? 0 : m_records.RecordLine(),
            p->nColumn, p->nLimit,    true};
    }
    return false;
}

CCsvRowReader::ERow CCsvRowReader::Next(CReadProblem* pProblem) {
    for (;;) {
        const CCsvRecords::ERecord record = m_records.Next();
        if (record == CCsvRecords::ERecord::End) {
            return ERow::End;
        }
        if (const std::optional<CCsvRowProblem> p = RowProblem(record, m_records, false)) {
            if (pProblem != nullptr) {
                *pProblem = ProblemAt(p->kind, p->nColumn, p->strDetail);
                pProblem->nLimit = p->nLimit;
                if (p->bNoLine) {
                    pProblem->nLine = 0;
                }
            }
            return RowOf(p->kind);
        }
        // Blank rows (a last line break, a spreadsheet's empty line) hold nothing.
        if (m_records.Blank()) {
            continue;
        }
        // A header of 5 names and a row of 4 fields gives the value "4" and the limit 5.
        if (m_records.Fields().size() != m_names.size()) {
            if (pProblem != nullptr) {
                *pProblem = ProblemAt(EProblem::FieldCount);
                pProblem->strValue = QString::number(m_records.Fields().size());
                pProblem->nLimit = static_cast<int64_t>(m_names.size());
            }
            return RowOf(EProblem::FieldCount);
        }
        return ERow::Row;
    }
}

// nColumn is 1-based; the field's name and quoted value are added only when it falls within both
// the header and the row, so 0 adds neither.
CReadProblem CCsvRowReader::ProblemAt(EProblem kind, int64_t nColumn, const QString& detail) const {
    CReadProblem problem{kind, m_strFile, {}, {}, detail, m_records.RecordLine(), nColumn, 0, true};
    const auto c = static_cast<size_t>(nColumn - 1);
    if (nColumn > 0 && c < m_names.size()) {
        problem.strField = QString::fromStdString(m_names[c]);
        const std::vector<std::string>& fields = m_records.Fields();
        if (c < fields.size()) {
            problem.strValue = QuotedValue(QString::fromStdString(fields[c]));
        }
    }
    return problem;
}

CCsvRowReader::ERow CCsvRowReader::RowOf(EProblem kind) {
    return ProblemEndsFile(kind) ? ERow::Stop : ERow::Bad;
}
