/*
 * Reads CSV rows from a device in chunks. Fill moves bytes into m_buffer after dropping those
 * already consumed, and strips a leading byte order mark. Next parses from m_nPos with a state
 * machine, refilling until the row's line end or the device's end, and leaves the fields in
 * m_fields, whose strings are reused from row to row. DetectSeparator reads the buffered first
 * line without consuming it, so it has to run before the first Next. RowProblem, ReadProblemOf and
 * ProblemEndsFile turn any other result of Next into the problem readers report.
 */
#include "io/CsvRecords.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t kChunkBytes = 256 * 1024;

} // namespace

CCsvRecords::CCsvRecords(QIODevice& device, int64_t nMaxRecordBytes, int64_t nMaxFileBytes)
    : m_device(device), m_nMaxRecordBytes(nMaxRecordBytes), m_nMaxFileBytes(nMaxFileBytes) {}

// Only blank Records are skipped; End and every problem come back at once, so a bad row is never
// passed over as blank.
CCsvRecords::ERecord CCsvRecords::NextNonBlank() {
    ERecord r = Next();
    while (r == ERecord::Record && Blank()) {
        r = Next();
    }
    return r;
}

// A too-long header and a too-long row differ only in kind; a file too big and a read error carry
// bNoLine, as neither belongs to one row.
std::optional<CCsvRowProblem> RowProblem(CCsvRecords::ERecord record, const CCsvRecords& records,
                                         bool bHeader) {
    switch (record) {
    case CCsvRecords::ERecord::Record:
    case CCsvRecords::ERecord::End:
        return std::nullopt;
    case CCsvRecords::ERecord::TooLong:
        return CCsvRowProblem{bHeader ? EProblem::HeaderTooLong : EProblem::RecordTooLong,
                              0,
                              records.MaxRecordBytes(),
                              {},
                              false};
    case CCsvRecords::ERecord::Unterminated:
        return CCsvRowProblem{EProblem::Unterminated, 0, 0, {}, false};
    case CCsvRecords::ERecord::BadQuote:
        return CCsvRowProblem{EProblem::BadQuoting, records.BadColumn(), 0, {}, false};
    case CCsvRecords::ERecord::TooBig:
        return CCsvRowProblem{EProblem::TooBig, 0, records.MaxFileBytes(), {}, true};
    case CCsvRecords::ERecord::ReadError:
        return CCsvRowProblem{EProblem::CannotOpen, 0, 0, records.DeviceError(), true};
    }
    return std::nullopt;
}

// The line is the one the current row started on, or 0 for a problem marked bNoLine.
CReadProblem ReadProblemOf(const CCsvRowProblem& problem, const CCsvRecords& records,
                           const QString& strPath) {
    return CReadProblem{problem.kind,
                        strPath,
                        {},
                        {},
                        problem.strDetail,
                        problem.bNoLine ? 0 : records.RecordLine(),
                        problem.nColumn,
                        problem.nLimit,
                        true};
}

// A quote left open runs to the end of the file, and after TooBig or a read error nothing more is
// read, so these three stop; every other problem skips only its row.
bool ProblemEndsFile(EProblem kind) {
    return kind == EProblem::Unterminated || kind == EProblem::TooBig ||
           kind == EProblem::CannotOpen;
}

// An empty line parses as one empty field, so it counts as blank; "a," has two fields and does
// not.
bool CCsvRecords::Blank() const {
    if (m_fields.size() != 1) {
        return false;
    }
    for (const char c : m_fields[0]) {
        if (c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

// Returns false only when the device reports an error; a read of zero bytes marks the end and
// still returns true.
bool CCsvRecords::Fill() {
    m_buffer.erase(0, m_nPos);
    m_nPos = 0;
    const size_t nOld = m_buffer.size();
    m_buffer.resize(nOld + kChunkBytes);
    const qint64 n = m_device.read(m_buffer.data() + nOld, static_cast<qint64>(kChunkBytes));
    m_buffer.resize(nOld + static_cast<size_t>(n > 0 ? n : 0));
    if (n <= 0) {
        m_bEof = true;
        m_bMarkChecked = true;
        return n == 0;
    }
    m_nRead += n;
    // The byte order mark some programs put at the start of a UTF-8 file is no text; a pipe
    // may hand it over a byte at a time.
    if (!m_bMarkChecked) {
        const std::string_view mark("\xEF\xBB\xBF");
        // Fewer than three bytes that could still begin the mark: read more before deciding, as
        // when a pipe hands over the first byte alone.
        if (m_buffer.size() < mark.size() && mark.starts_with(m_buffer)) {
            return Fill();
        }
        if (std::string_view(m_buffer).starts_with(mark)) {
            m_buffer.erase(0, mark.size());
        }
        m_bMarkChecked = true;
    }
    return true;
}

// Reads one row, consuming bytes from m_nPos and refilling as needed, until a line end outside
// quotes or the device's end. m_nLine moves on by the newlines seen, including those inside quoted
// fields, except when the result is End or Unterminated.
CCsvRecords::ERecord CCsvRecords::Next() {
    enum class EState { FieldStart, Unquoted, Quoted, QuoteInQuoted, SkipLine };
    EState state = EState::FieldStart;
    size_t nFields = 1;
    if (m_fields.empty()) {
        m_fields.emplace_back();
    }
    m_fields[0].clear();
    int64_t nNewlines = 0;
    int64_t nBadColumn = 0;
    int64_t nBytes = 0;
    bool bEnded = false;
    char cLast = 0;
    // Past the row limit the rest of the row is only scanned for its end, not kept.
    bool bTooLong = false;
    m_nRecordLine = m_nLine;
    const char separator = m_cSeparator;
    // Starts the next field in a reused slot or a new one; once the row is too long nothing more
    // is kept.
    auto newField = [&] {
        if (bTooLong) {
            return;
        }
        if (m_fields.size() <= nFields) {
            m_fields.emplace_back();
        }
        m_fields[nFields++].clear();
    };
    auto append = [&](char c) {
        if (!bTooLong) {
            m_fields[nFields - 1] += c;
        }
    };
    for (;;) {
        size_t i = m_nPos;
        const size_t n = m_buffer.size();
        while (i < n && !bEnded) {
            const char c = m_buffer[i];
            // A line break inside quotes is field text; right after a closing quote it ends the
            // row.
            const bool bLineEnd = (c == '\n' || c == '\r') && state != EState::Quoted;
            if (bLineEnd) {
                // A "\r" as the buffer's last byte may be the first half of "\r\n".
                if (c == '\r' && i + 1 >= n && !m_bEof) {
                    break;
                }
                i += (c == '\r' && i + 1 < n && m_buffer[i + 1] == '\n') ? 2 : 1;
                ++nNewlines;
                bEnded = true;
                break;
            }
            switch (state) {
            case EState::FieldStart:
                if (c == '"') {
                    state = EState::Quoted;
                    break;
                }
                state = EState::Unquoted;
                [[fallthrough]];
            case EState::Unquoted:
                if (c == separator) {
                    newField();
                    state = EState::FieldStart;
                } else if (c == '"') {
                    // nFields is the 1-based number of the current field, so in a,b"c the bad
                    // quote is in column 2 and the rest of the line is skipped.
                    nBadColumn = static_cast<int64_t>(nFields);
                    state = EState::SkipLine;
                } else {
                    append(c);
                }
                break;
            case EState::Quoted:
                if (c == '"') {
                    state = EState::QuoteInQuoted;
                } else {
                    // "\n", "\r\n" and a lone "\r" each end a line of the file.
                    nNewlines += c == '\r' || (c == '\n' && cLast != '\r') ? 1 : 0;
                    append(c);
                }
                break;
            case EState::QuoteInQuoted:
                if (c == '"') {
                    append('"');
                    state = EState::Quoted;
                } else if (c == separator) {
                    newField();
                    state = EState::FieldStart;
                } else {
                    nBadColumn = static_cast<int64_t>(nFields);
                    state = EState::SkipLine;
                }
                break;
            case EState::SkipLine:
                break;
            }
            cLast = c;
            ++i;
            // Line-end bytes are not counted; with a limit of 10, the row's 11th byte marks it too
            // long.
            bTooLong = bTooLong || ++nBytes > m_nMaxRecordBytes;
        }
        m_nPos = i;
        if (bEnded || m_bEof) {
            break;
        }
        // The row has not ended and the device may hold more: refill, stopping at a read error or
        // once the total read passes the file limit.
        if (!Fill()) {
            return ERecord::ReadError;
        }
        if (m_nRead > m_nMaxFileBytes) {
            return ERecord::TooBig;
        }
    }
    // The device ended before any byte of a new row, as after the last line break.
    if (!bEnded && nBytes == 0) {
        return ERecord::End;
    }
    // An end inside quotes leaves a field open; ending just after a closing quote still gives a
    // complete row.
    if (!bEnded && state == EState::Quoted) {
        return ERecord::Unterminated;
    }
    // Counted for a too-long row too, so the next row's line stays right.
    m_nLine += nNewlines;
    if (bTooLong) {
        return ERecord::TooLong;
    }
    // Cuts off slots left over from a longer earlier row.
    m_fields.resize(nFields);
    m_nBadColumn = nBadColumn;
    return nBadColumn > 0 ? ERecord::BadQuote : ERecord::Record;
}

// Finds the first line that is not blank, reading more until the buffer holds a line end, the
// device's end or more than the row limit, then counts separators outside quotes without consuming
// anything. "a;b;c" gives ';' and "a;b,c" gives ','; with tabs and bars, "a\tb\tc|d" gives a tab
// (two tabs, one bar), and a tie also goes to the tab. A read error gives ','.
char CCsvRecords::DetectSeparator(bool bTabsAndBars) {
    // The first line that is not blank, as far as the row limit.
    for (;;) {
        size_t nStart = m_nPos;
        while (nStart < m_buffer.size() && (m_buffer[nStart] == '\n' || m_buffer[nStart] == '\r' ||
                                            m_buffer[nStart] == ' ' || m_buffer[nStart] == '\t')) {
            ++nStart;
        }
        const size_t nEnd = m_buffer.find_first_of("\r\n", nStart);
        if (nEnd != std::string::npos || m_bEof ||
            m_buffer.size() - m_nPos > static_cast<size_t>(m_nMaxRecordBytes)) {
            int64_t nCommas = 0;
            int64_t nSemicolons = 0;
            int64_t nTabs = 0;
            int64_t nBars = 0;
            bool bQuoted = false;
            const size_t nLast = nEnd == std::string::npos ? m_buffer.size() : nEnd;
            for (size_t i = nStart; i < nLast; ++i) {
                const char c = m_buffer[i];
                bQuoted = c == '"' ? !bQuoted : bQuoted;
                nCommas += !bQuoted && c == ',' ? 1 : 0;
                nSemicolons += !bQuoted && c == ';' ? 1 : 0;
                nTabs += !bQuoted && c == '\t' ? 1 : 0;
                nBars += !bQuoted && c == '|' ? 1 : 0;
            }
            m_cSeparator = nSemicolons > 0 && nCommas == 0 ? ';' : ',';
            if (bTabsAndBars && nCommas == 0 && std::max(nTabs, nBars) > nSemicolons) {
                m_cSeparator = nTabs >= nBars ? '\t' : '|';
            }
            return m_cSeparator;
        }
        if (!Fill()) {
            return ',';
        }
    }
}
