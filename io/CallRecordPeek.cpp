#include "io/CallRecordPeek.h"

#include "io/CsvRecords.h"
#include "io/InputFile.h"

#include <QFile>

namespace {

constexpr int64_t kPeekRowBytes = 64 * 1024;
constexpr int64_t kPeekBytes = 1024 * 1024;

} // namespace

bool PeekCallRecords(const QString& strPath, int nRows, CCallRecordsPeek* pPeek,
                     CReadProblem* pProblem) {
    QFile f;
    if (!OpenInput(strPath, EInputKinds::RegularFiles, &f, pProblem)) {
        return false;
    }
    CCsvRecords records(f, kPeekRowBytes, kPeekBytes);
    records.DetectSeparator();
    const CCsvRecords::ERecord r = records.NextNonBlank();
    if (r != CCsvRecords::ERecord::Record) {
        *pProblem = CReadProblem{EProblem::NoHeader, strPath, {}, {}, {}, 0, 0, 0, true};
        return false;
    }
    pPeek->header = records.Fields();
    pPeek->rows.clear();
    while (static_cast<int>(pPeek->rows.size()) < nRows &&
           records.NextNonBlank() == CCsvRecords::ERecord::Record) {
        pPeek->rows.push_back(records.Fields());
    }
    return true;
}
