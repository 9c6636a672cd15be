/*
 * Loads the spreadsheet library at run time with dlopen and fills a CXlsxLibrary table of its
 * function pointers by looking each up by name with dlsym. XlsxLibrary does this once, inside a
 * function-local static, and then hands every caller the same table or the same text naming what
 * is missing. LoadXlsxLibrary does the lookups for whatever file it is given and keeps nothing.
 * The library's file name comes from a macro fixed at build time, and the build stops if it is not
 * defined.
 */
#include "io/XlsxLibrary.h"

#include <dlfcn.h>

#ifndef ORVANE_XLSXWRITER_SONAME
#error "ORVANE_XLSXWRITER_SONAME names the library to load (io/CMakeLists.txt)"
#endif

namespace {

// Stores dlsym's result, cast to the field's own function-pointer type, and reports whether it was
// found; a symbol that is not found leaves the field null.
template <typename F> bool Find(void* pHandle, const char* strName, F* pFunction) {
    *pFunction = reinterpret_cast<F>(::dlsym(pHandle, strName));
    return *pFunction != nullptr;
}

} // namespace

const char* XlsxLibraryFile() {
    return ORVANE_XLSXWRITER_SONAME;
}

bool LoadXlsxLibrary(const char* strFile, CXlsxLibrary* pLibrary, QString* pMissing) {
    // Never closed: the library stays for the rest of the run once it was needed.
    void* pHandle = ::dlopen(strFile, RTLD_NOW | RTLD_LOCAL);
    if (pHandle == nullptr) {
        *pMissing = QString::fromUtf8(strFile);
        return false;
    }
    CXlsxLibrary& l = *pLibrary;
    // Every lookup still runs after a failure so that each function found is set, but only the
    // first required name that is absent is reported.
    const char* strLacking = nullptr;
    const auto need = [&](const char* strName, auto* pFunction) {
        if (!Find(pHandle, strName, pFunction) && strLacking == nullptr) {
            strLacking = strName;
        }
    };
    need("workbook_new_opt", &l.workbook_new_opt);
    need("workbook_add_format", &l.workbook_add_format);
    need("workbook_add_worksheet", &l.workbook_add_worksheet);
    need("workbook_close", &l.workbook_close);
    need("lxw_workbook_free", &l.lxw_workbook_free);
    need("lxw_strerror", &l.lxw_strerror);
    need("format_set_bold", &l.format_set_bold);
    need("format_set_num_format", &l.format_set_num_format);
    need("format_set_num_format_index", &l.format_set_num_format_index);
    need("worksheet_freeze_panes", &l.worksheet_freeze_panes);
    need("worksheet_set_column", &l.worksheet_set_column);
    need("worksheet_write_number", &l.worksheet_write_number);
    need("worksheet_write_boolean", &l.worksheet_write_boolean);
    need("worksheet_write_string", &l.worksheet_write_string);
    need("worksheet_write_formula_num", &l.worksheet_write_formula_num);
    // Optional: its result is ignored, so its absence neither fails the load nor appears in
    // *pMissing, and the field stays null.
    Find(pHandle, "format_set_quote_prefix", &l.format_set_quote_prefix);
    if (strLacking != nullptr) {
        *pMissing = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(strFile),
                                                  QString::fromUtf8(strLacking));
        return false;
    }
    return true;
}

const CXlsxLibrary* XlsxLibrary(QString* pMissing) {
    struct CLoaded {
        CXlsxLibrary library;
        QString strMissing;
        bool bOk = false;
    };
    // C++ runs this initializer once, even when the first callers arrive together. A failed load
    // is kept too, so later calls never retry and always get the same text.
    static const CLoaded loaded = [] {
        CLoaded l;
        l.bOk = LoadXlsxLibrary(XlsxLibraryFile(), &l.library, &l.strMissing);
        return l;
    }();
    // *pMissing is written only on failure; a successful call leaves it untouched.
    if (!loaded.bOk) {
        *pMissing = loaded.strMissing;
        return nullptr;
    }
    return &loaded.library;
}
