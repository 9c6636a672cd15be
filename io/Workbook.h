#pragma once

#include "io/LabelLanguage.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

// A spreadsheet written as an .xlsx file: named sheets of cells that are numbers, true or
// false, text, or formulas. Text is data: it is always stored as a string, never read as a
// formula whatever it starts with, and its control characters and line breaks are shown as
// escapes as SafeText writes them; only Formula writes a formula, and only the program's own
// formulas go there.
//
// Each sheet's rows are written top to bottom (the library keeps one row a sheet in memory),
// so any number of rows streams through; a row before one already written is a programming
// error, refused as a problem.
//
// The file is made under a temporary name in the target's folder and renamed onto the
// target only once it is complete on disk: a full disk, a bad folder or a target that is not
// a regular file (a FIFO, a device, a folder) leaves the target as it was, and nothing else
// behind. The first problem is kept; every call after it does nothing, and Commit says it.
class CWorkbook {
public:
    // Rows and columns a sheet holds.
    static constexpr int32_t kMaxRows = 1048576;
    static constexpr int32_t kMaxColumns = 16384;

    explicit CWorkbook(const QString& strPath);
    // A workbook not committed is dropped: its temporary file is removed.
    ~CWorkbook();
    CWorkbook(const CWorkbook&) = delete;
    CWorkbook& operator=(const CWorkbook&) = delete;

    // Whether no problem has come yet.
    bool Ok() const;

    // A new sheet at the end; its index, or -1 after a problem. The name is the program's
    // own (at most 31 characters, none of []:*?/\).
    int AddSheet(std::string_view name);
    // The top row stays in view when the sheet scrolls.
    void FreezeTopRow(int nSheet);
    // Columns nFirst to nLast, in characters of the default font.
    void ColumnWidth(int nSheet, int32_t nFirst, int32_t nLast, double dCharacters);

    // A number that is not finite (no spreadsheet holds one) leaves its cell empty. With
    // nDecimals (0 to 6) it is shown with that many decimals; the cell holds it whole.
    void Number(int nSheet, int32_t nRow, int32_t nColumn, double dValue, int nDecimals = -1);
    void Boolean(int nSheet, int32_t nRow, int32_t nColumn, bool bValue);
    // UTF-8 data; a heading is bold. Text longer than a cell holds is cut, with "…".
    void Text(int nSheet, int32_t nRow, int32_t nColumn, std::string_view utf8,
              bool bHeading = false);
    // One of the program's formulas (without the leading "="), with the value it gives,
    // which readers that do not compute see; shown with nDecimals as Number shows a number.
    void Formula(int nSheet, int32_t nRow, int32_t nColumn, std::string_view formula, double dValue,
                 int nDecimals = -1);

    // Writes the file and moves it onto the target: true once it is there, whole. Otherwise
    // *pError is the reason in the label language language ("No space left on device", "it
    // is a FIFO, not a regular file"), one line, and nothing is left behind.
    bool Commit(QString* pError, ELanguage language);

private:
    struct CState;
    std::unique_ptr<CState> m_p;
};
