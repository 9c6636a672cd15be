#pragma once

#include <QString>

#include <cstdint>

// The first thing wrong with an input (a sizing file, a CSV file or one of its rows), as
// data: where it is and what was found there. ProblemText turns it into the one message a
// user reads.
enum class EProblem {
    CannotOpen,      // detail: the system's reason
    TooBig,          // limit: the size allowed in bytes
    NotUtf8,         // the text is not valid UTF-8
    NotJson,         // detail: the parser's reason; line, column where it stopped
    NotAnObject,     // the document is not a JSON object
    WrongFormat,     // value: the "format" found
    NewerVersion,    // value: the version found
    BadVersion,      // value: the version found
    Missing,         // field: what is missing
    WrongType,       // field, value; detail: the type expected ("a whole number", "text" ...)
    OutOfRange,      // field, value; detail: the range allowed
    UnknownModel,    // field, value
    UnknownKey,      // field, value; detail: the amounts the model takes
    UnknownLanguage, // field, value
    UnknownField,    // field
    BadMemory,       // field, value: not a size of the external memory list
    BadTraffic,      // field: the traffic block; the traffic per user exceeds 1 Erlang
    TextTooLong,     // field; limit: characters allowed
    // CSV.
    NoHeader,        // the file has no header row
    UnknownColumn,   // column, field: its name
    NotCommas,       // the header's one field holds semicolons: a spreadsheet's ";" export
    DuplicateColumn, // column, field: its name
    EmptyColumnName, // column
    FieldCount,      // line; value: fields found; limit: fields in the header
    BadQuoting,      // line, column: a quote inside an unquoted field, or text after a closing one
    Unterminated,    // line: a quoted field runs to the end of the file
    RecordTooLong,   // line; limit: bytes allowed in one row
    NotNumber,       // line, column, field, value: not a number
    NotWhole,        // line, column, field, value: negative or fractional
    TooManyBadRows,  // limit: rows reported; value: how many more were bad
    // A site's link.
    NotFlag,           // field, value: not 0 or 1
    UnknownName,       // field, value; detail: the names allowed
    LinkConflict,      // field, value; detail: why the value does not go with the others
    LinkWithoutUplink, // field, value: a link value without the link's uplink speed
};

struct CReadProblem {
    EProblem kind = EProblem::CannotOpen;
    QString strFile;   // as the user named it
    QString strField;  // JSON: a dotted path ("choices.ip_phones"); CSV: the column's name
    QString strValue;  // what was found, as written (shortened when long)
    QString strDetail; // see EProblem
    int64_t nLine = 0; // 1-based; 0 where it does not apply
    int64_t nColumn = 0;
    int64_t nLimit = 0;
};

// "FILE:LINE:COLUMN: what was wrong" (the place as far as it is known), in English (0) or
// Spanish (1): one line, for the command line and for a message box.
QString ProblemText(const CReadProblem& problem, int nLanguage);

// A value as it may be quoted in a message: at most about 40 characters, control
// characters shown as "?".
QString QuotedValue(const QString& value);
