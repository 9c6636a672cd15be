#include "io/CallRecordPeek.h"

#include "io/CallHeaderRoles.h"
#include "io/CsvRecords.h"
#include "io/InputFile.h"

#include <QFile>

#include <algorithm>
#include <cstddef>

namespace {

constexpr int64_t kPeekRowBytes = 64 * 1024;
constexpr int64_t kPeekBytes = 1024 * 1024;
constexpr size_t kMostLinesAbove = 21;

} // namespace

bool PeekCallRecords(const QString& strPath, int nRows, CCallRecordsPeek* pPeek,
                     CReadProblem* pProblem) {
    QFile f;
    if (!OpenInput(strPath, EInputKinds::RegularFiles, &f, pProblem)) {
        return false;
    }
    CCsvRecords records(f, kPeekRowBytes, kPeekBytes);
    // The header as the reader finds it: the first line that names a start and a length,
    // else (the mapping step's case) the first of several columns, past a title above it.
    std::vector<std::vector<std::string>> lines;
    std::vector<char> separators;
    bool bFound = false;
    while (!bFound && lines.size() < kMostLinesAbove) {
        separators.push_back(records.DetectSeparator(true));
        if (records.NextNonBlank() != CCsvRecords::ERecord::Record) {
            break;
        }
        lines.push_back(records.Fields());
        bFound = HeaderRolesOf(lines.back(), {}).NamesStartAndLength();
    }
    if (lines.empty()) {
        *pProblem = CReadProblem{EProblem::NoHeader, strPath, {}, {}, {}, 0, 0, 0, true};
        return false;
    }
    size_t nHeader = bFound ? lines.size() - 1 : 0;
    for (size_t i = 0; !bFound && i < lines.size(); ++i) {
        if (lines[i].size() > 1) {
            nHeader = i;
            break;
        }
    }
    pPeek->header = lines[nHeader];
    if (nHeader + 1 < lines.size()) {
        // The rows after it were read already: the first of them, split as the header is.
        records.SetSeparator(separators[nHeader]);
        pPeek->rows.assign(lines.begin() + static_cast<std::ptrdiff_t>(nHeader) + 1, lines.end());
        pPeek->rows.resize(std::min(pPeek->rows.size(), static_cast<size_t>(std::max(nRows, 0))));
        return true;
    }
    records.SetSeparator(separators[nHeader]);
    pPeek->rows.clear();
    while (static_cast<int>(pPeek->rows.size()) < nRows &&
           records.NextNonBlank() == CCsvRecords::ERecord::Record) {
        pPeek->rows.push_back(records.Fields());
    }
    return true;
}
