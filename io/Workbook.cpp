#include "io/Workbook.h"

#include "io/FileName.h"
#include "io/SafeText.h"
#include "io/WorkbookTexts.h"
#include "io/XlsxLibrary.h"
#include "io/ZipParts.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The built-in number format "@" (text).
constexpr uint8_t kTextFormat = 49;

// A cell holds at most this many characters.
constexpr size_t kMaxCellCharacters = 32767;

// What a target that is not a regular file is, in the words the messages translate.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

// The library says its errors on stderr itself; ours is the one line the user reads. stderr
// goes to /dev/null for the call and comes back after it.
class CQuietStderr {
public:
    CQuietStderr() {
        std::fflush(stderr);
        m_nSaved = ::dup(STDERR_FILENO);
        const int nNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_nSaved >= 0 && nNull >= 0) {
            ::dup2(nNull, STDERR_FILENO);
        }
        if (nNull >= 0) {
            ::close(nNull);
        }
    }
    ~CQuietStderr() {
        std::fflush(stderr);
        if (m_nSaved >= 0) {
            ::dup2(m_nSaved, STDERR_FILENO);
            ::close(m_nSaved);
        }
    }
    CQuietStderr(const CQuietStderr&) = delete;
    CQuietStderr& operator=(const CQuietStderr&) = delete;

private:
    int m_nSaved = -1;
};

// A text cut to what a cell holds, at a character's start, with "…" where it was cut.
std::string CellText(std::string_view utf8) {
    std::string text = SafeText::Escaped(utf8);
    size_t nCharacters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 &&
            ++nCharacters == kMaxCellCharacters) {
            text.resize(i);
            text += "\xE2\x80\xA6";
            break;
        }
    }
    return text;
}

// Whether a spreadsheet would take the text, typed into a cell, for a formula (as the CSV
// writer's prefix decides).
bool ReadAsFormula(std::string_view utf8) {
    return !utf8.empty() &&
           std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos;
}

} // namespace

struct CWorkbook::CState {
    QString strPath;
    // The target's and the temporary file's names as the system holds them.
    QByteArray target;
    QByteArray temp;
    std::optional<mode_t> mode; // an existing target's permissions
    const CXlsxLibrary* pLib = nullptr;
    lxw_workbook* pBook = nullptr;
    lxw_format* pHeading = nullptr;
    // Text a spreadsheet would take for a formula, marked as text; plain and bold.
    std::array<lxw_format*, 2> literal{};
    // The number formats by decimals, made when first asked for.
    std::array<lxw_format*, 7> decimals{};
    std::vector<lxw_worksheet*> sheets;
    // The row each sheet is at: rows come top to bottom.
    std::vector<int32_t> rows;
    std::optional<CWorkbookProblem> problem;

    // The format showing nDecimals (0 to 6), made once; nullptr for none.
    lxw_format* DecimalsFormat(int nDecimals) {
        if (nDecimals < 0 || static_cast<size_t>(nDecimals) >= decimals.size()) {
            return nullptr;
        }
        lxw_format*& pMade = decimals[static_cast<size_t>(nDecimals)];
        if (pMade == nullptr && (pMade = pLib->workbook_add_format(pBook)) != nullptr) {
            const std::string pattern =
                nDecimals == 0 ? std::string("0") : "0." + std::string(nDecimals, '0');
            pLib->format_set_num_format(pMade, pattern.c_str());
        }
        return pMade;
    }

    void Fail(EWorkbookProblem kind, int nErrno = 0, const QString& detail = {}) {
        if (!problem) {
            problem = CWorkbookProblem{kind, nErrno, detail};
        }
    }
    // The library's refusal as a problem; true when there was none.
    bool Check(lxw_error error) {
        if (error == LXW_NO_ERROR) {
            return true;
        }
        if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) {
            Fail(EWorkbookProblem::NoMemory);
        } else {
            Fail(EWorkbookProblem::Library, 0, QString::fromUtf8(pLib->lxw_strerror(error)));
        }
        return false;
    }
    // The sheet, or nullptr after a problem.
    lxw_worksheet* Sheet(int nSheet) const {
        if (problem || nSheet < 0 || static_cast<size_t>(nSheet) >= sheets.size()) {
            return nullptr;
        }
        return sheets[static_cast<size_t>(nSheet)];
    }
    // The sheet of a cell at nRow, nColumn, or nullptr after a problem.
    lxw_worksheet* Cell(int nSheet, int32_t nRow, int32_t nColumn) {
        if (Sheet(nSheet) == nullptr) {
            return nullptr;
        }
        if (nRow < 0 || nRow >= kMaxRows) {
            Fail(EWorkbookProblem::TooManyRows);
            return nullptr;
        }
        if (nColumn < 0 || nColumn >= kMaxColumns) {
            Fail(EWorkbookProblem::TooManyColumns);
            return nullptr;
        }
        // The library would drop a cell above the row it holds without a word.
        if (nRow < rows[static_cast<size_t>(nSheet)]) {
            Fail(EWorkbookProblem::Library, 0, QStringLiteral("rows written out of order"));
            return nullptr;
        }
        rows[static_cast<size_t>(nSheet)] = nRow;
        return sheets[static_cast<size_t>(nSheet)];
    }
    // The format that marks text as text, bold for a heading: the quote prefix (a typed
    // apostrophe) where the library has it, else the text number format.
    lxw_format* Literal(bool bHeading) {
        lxw_format*& pMade = literal[bHeading ? 1 : 0];
        if (pMade == nullptr && (pMade = pLib->workbook_add_format(pBook)) != nullptr) {
            if (pLib->format_set_quote_prefix != nullptr) {
                pLib->format_set_quote_prefix(pMade);
            } else {
                pLib->format_set_num_format_index(pMade, kTextFormat);
            }
            if (bHeading) {
                pLib->format_set_bold(pMade);
            }
        }
        return pMade;
    }
    void RemoveTemp() {
        if (!temp.isEmpty()) {
            ::unlink(temp.constData());
            temp.clear();
        }
    }
};

CWorkbook::CWorkbook(const QString& strPath) : m_p(std::make_unique<CState>()) {
    CState& s = *m_p;
    s.strPath = strPath;
    s.target = FileName::ToNative(strPath);
    QString strMissing;
    s.pLib = XlsxLibrary(&strMissing);
    if (s.pLib == nullptr) {
        s.Fail(EWorkbookProblem::NoLibrary, 0, strMissing);
        return;
    }
    // An existing target must be a regular file (followed through links: a link to a FIFO
    // is a FIFO); it opens nothing, so a FIFO without a reader does not block here. The new
    // file takes the old one's permissions.
    struct stat info {};
    if (s.target.isEmpty()) {
        s.Fail(EWorkbookProblem::System, ENOENT);
        return;
    }
    if (::stat(s.target.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            s.Fail(EWorkbookProblem::NotAFile, 0, QString::fromLatin1(KindOf(info.st_mode)));
            return;
        }
        s.mode = info.st_mode & 07777;
        // A link is replaced by the file it points to, not by a file in its place.
        if (char* pReal = ::realpath(s.target.constData(), nullptr)) {
            s.target = pReal;
            std::free(pReal);
        }
    }
    const qsizetype nSlash = s.target.lastIndexOf('/');
    const QByteArray folder = nSlash < 0    ? QByteArray(".")
                              : nSlash == 0 ? QByteArray("/")
                                            : s.target.left(nSlash);
    // Made as a new file is (0666 less the umask), not mkstemp's 0600: a new workbook gets
    // the permissions any new file gets, without touching the process's umask.
    std::random_device random;
    for (int nTry = 0; nTry < 100 && s.temp.isEmpty(); ++nTry) {
        const QByteArray temp = folder + "/.orvane-xlsx-" + QByteArray::number(random(), 36);
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            s.temp = temp;
        } else if (errno != EEXIST) {
            s.Fail(EWorkbookProblem::System, errno);
            return;
        }
    }
    if (s.temp.isEmpty()) {
        s.Fail(EWorkbookProblem::System, EEXIST);
        return;
    }
    // One row a sheet in memory; the rest waits in the library's temporary files.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    s.pBook = m_p->pLib->workbook_new_opt(s.temp.constData(), &options);
    if (s.pBook == nullptr) {
        s.Fail(EWorkbookProblem::NoMemory);
        s.RemoveTemp();
        return;
    }
    s.pHeading = m_p->pLib->workbook_add_format(s.pBook);
    if (s.pHeading != nullptr) {
        m_p->pLib->format_set_bold(s.pHeading);
    }
}

CWorkbook::~CWorkbook() {
    if (m_p->pBook != nullptr) {
        m_p->pLib->lxw_workbook_free(m_p->pBook);
    }
    m_p->RemoveTemp();
}

bool CWorkbook::Ok() const {
    return !m_p->problem;
}

int CWorkbook::AddSheet(std::string_view name) {
    CState& s = *m_p;
    if (s.problem) {
        return -1;
    }
    const std::string text(name);
    lxw_worksheet* pSheet = nullptr;
    {
        const CQuietStderr quiet;
        pSheet = m_p->pLib->workbook_add_worksheet(s.pBook, text.c_str());
    }
    if (pSheet == nullptr) {
        s.Fail(EWorkbookProblem::Library, 0,
               QStringLiteral("no sheet named \"%1\"").arg(QString::fromUtf8(text)));
        return -1;
    }
    s.sheets.push_back(pSheet);
    s.rows.push_back(0);
    return static_cast<int>(s.sheets.size() - 1);
}

void CWorkbook::FreezeTopRow(int nSheet) {
    if (lxw_worksheet* pSheet = m_p->Sheet(nSheet)) {
        m_p->pLib->worksheet_freeze_panes(pSheet, 1, 0);
    }
}

void CWorkbook::ColumnWidth(int nSheet, int32_t nFirst, int32_t nLast, double dCharacters) {
    lxw_worksheet* pSheet = m_p->Sheet(nSheet);
    if (pSheet != nullptr && nFirst >= 0 && nFirst <= nLast && nLast < kMaxColumns) {
        m_p->Check(m_p->pLib->worksheet_set_column(pSheet, static_cast<lxw_col_t>(nFirst),
                                                   static_cast<lxw_col_t>(nLast), dCharacters,
                                                   nullptr));
    }
}

void CWorkbook::Number(int nSheet, int32_t nRow, int32_t nColumn, double dValue, int nDecimals) {
    lxw_worksheet* pSheet = m_p->Cell(nSheet, nRow, nColumn);
    if (pSheet == nullptr || !std::isfinite(dValue)) {
        return;
    }
    m_p->Check(m_p->pLib->worksheet_write_number(pSheet, static_cast<lxw_row_t>(nRow),
                                                 static_cast<lxw_col_t>(nColumn), dValue,
                                                 m_p->DecimalsFormat(nDecimals)));
}

void CWorkbook::Boolean(int nSheet, int32_t nRow, int32_t nColumn, bool bValue) {
    if (lxw_worksheet* pSheet = m_p->Cell(nSheet, nRow, nColumn)) {
        m_p->Check(m_p->pLib->worksheet_write_boolean(pSheet, static_cast<lxw_row_t>(nRow),
                                                      static_cast<lxw_col_t>(nColumn),
                                                      bValue ? 1 : 0, nullptr));
    }
}

void CWorkbook::Text(int nSheet, int32_t nRow, int32_t nColumn, std::string_view utf8,
                     bool bHeading) {
    if (lxw_worksheet* pSheet = m_p->Cell(nSheet, nRow, nColumn)) {
        // A string cell, whatever it starts with: "=cmd" stays the four characters; such a
        // cell is also marked as text, so that editing it in a spreadsheet keeps it text.
        const std::string text = CellText(utf8);
        lxw_format* pFormat = bHeading ? m_p->pHeading : nullptr;
        if (ReadAsFormula(utf8) || ReadAsFormula(text)) {
            pFormat = m_p->Literal(bHeading);
        }
        m_p->Check(m_p->pLib->worksheet_write_string(pSheet, static_cast<lxw_row_t>(nRow),
                                                     static_cast<lxw_col_t>(nColumn), text.c_str(),
                                                     pFormat));
    }
}

void CWorkbook::Formula(int nSheet, int32_t nRow, int32_t nColumn, std::string_view formula,
                        double dValue, int nDecimals) {
    if (lxw_worksheet* pSheet = m_p->Cell(nSheet, nRow, nColumn)) {
        const std::string text(formula);
        m_p->Check(m_p->pLib->worksheet_write_formula_num(
            pSheet, static_cast<lxw_row_t>(nRow), static_cast<lxw_col_t>(nColumn), text.c_str(),
            m_p->DecimalsFormat(nDecimals), std::isfinite(dValue) ? dValue : 0.0));
    }
}

bool CWorkbook::Commit(QString* pError, ELanguage language) {
    CState& s = *m_p;
    const auto fail = [&]() {
        if (s.pBook != nullptr) {
            m_p->pLib->lxw_workbook_free(s.pBook);
            s.pBook = nullptr;
        }
        s.RemoveTemp();
        if (pError != nullptr) {
            *pError = WorkbookProblemText(*s.problem, language);
        }
        return false;
    };
    if (s.problem) {
        return fail();
    }
    lxw_error error = LXW_NO_ERROR;
    int nErrno = 0;
    {
        const CQuietStderr quiet;
        errno = 0;
        // Closing writes the file and frees the workbook, whatever it returns.
        error = m_p->pLib->workbook_close(s.pBook);
        nErrno = errno;
    }
    s.pBook = nullptr;
    if (error != LXW_NO_ERROR) {
        if (error == LXW_ERROR_CREATING_TMPFILE || error == LXW_ERROR_READING_TMPFILE) {
            s.Fail(EWorkbookProblem::TempFiles, nErrno != 0 ? nErrno : EIO);
        } else if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) {
            s.Fail(EWorkbookProblem::NoMemory);
        } else if (nErrno != 0) {
            // The zip's writes failed: the system says why (a full disk, a quota).
            s.Fail(EWorkbookProblem::System, nErrno);
        } else {
            s.Check(error);
        }
        return fail();
    }
    // The library does not check every write (its temporary files', the last buffer's at
    // fclose): the file is taken only when every part of it reads back whole, and once it is
    // on the disk.
    const int fd = ::open(s.temp.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        s.Fail(EWorkbookProblem::System, errno);
        return fail();
    }
    const bool bWhole = ZipPartsWhole(fd);
    const int nSynced = ::fsync(fd);
    const int nSyncErrno = errno;
    // An existing workbook's permissions stay.
    const int nModed = s.mode ? ::fchmod(fd, *s.mode) : 0;
    const int nModeErrno = errno;
    ::close(fd);
    if (!bWhole) {
        s.Fail(EWorkbookProblem::Incomplete);
        return fail();
    }
    if (nSynced != 0 && nSyncErrno != EINVAL) {
        s.Fail(EWorkbookProblem::System, nSyncErrno);
        return fail();
    }
    if (nModed != 0) {
        s.Fail(EWorkbookProblem::System, nModeErrno);
        return fail();
    }
    if (::rename(s.temp.constData(), s.target.constData()) != 0) {
        s.Fail(EWorkbookProblem::System, errno);
        return fail();
    }
    s.temp.clear();
    return true;
}
