#pragma once

#include <QString>

#include <xlsxwriter.h>

// The spreadsheet library, loaded when the first workbook is written rather than linked:
// linked, it and what it pulls in (minizip, libcrypto) are mapped and relocated at every start
// of the program, which writes a spreadsheet only when asked to. Only Workbook.cpp calls it.
struct CXlsxLibrary {
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_workbook_free) lxw_workbook_free = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::format_set_num_format_index) format_set_num_format_index = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_formula_num) worksheet_write_formula_num = nullptr;
    // Since 1.1.5 only (Debian 12 ships 1.1.4), so looked up by hand and may stay null.
    void (*format_set_quote_prefix)(lxw_format*) = nullptr;
};

// The installed library, loaded at the first call and kept; nullptr when it cannot be, with
// *pMissing naming what is missing (the library's file, or a function it lacks).
const CXlsxLibrary* XlsxLibrary(QString* pMissing);

// The same from the library file strFile, not kept: true when every function but the
// optional ones was found.
bool LoadXlsxLibrary(const char* strFile, CXlsxLibrary* pLibrary, QString* pMissing);

// The file the program loads (its soname, as found when it was built).
const char* XlsxLibraryFile();
