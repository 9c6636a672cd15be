#pragma once

#include "io/LabelLanguage.h"

#include <QString>

#include <cstdint>

// The first thing wrong with an input (a sizing file, a CSV file or one of its rows), as
// data: where it is and what was found there. ProblemText turns it into the one message a
// user reads.
enum class EProblem {
    CannotOpen,      // detail: the system's reason
    NotAFile,        // detail: what it is instead ("a folder", "a pipe" ...)
    TooBig,          // limit: the size allowed in bytes
    NotUtf8,         // the text is not valid UTF-8
    NotJson,         // detail: what is wrong; line, column where the parser stopped
    DuplicateKey,    // field: the name given twice; line, column of the second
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
    SharesOverOne,   // field: what precedes the shares' names; value, detail: the internal
                     // and the trunk share in percent (the message adds them)
    TextTooLong,     // field; limit: characters allowed
    // CSV.
    NoHeader,        // the file has no header row
    UnknownColumn,   // column, field: its name
    DuplicateColumn, // column, field: its name
    EmptyColumnName, // column
    FieldCount,      // line; value: fields found; limit: fields in the header
    BadQuoting,      // line, column: a quote inside an unquoted field, or text after a closing one
    Unterminated,    // line: a quoted field runs to the end of the file
    RecordTooLong,   // line; limit: bytes allowed in one row (the row is skipped)
    HeaderTooLong,   // limit: bytes allowed in one row
    TooManyCalls,    // line, column, field: the calls' column; value: calls needed; limit
    NotNumber,       // line, column, field, value: not a number
    NotWhole,        // line, column, field, value: negative or fractional
    TooManyBadRows,  // limit: rows reported; value: how many more were bad
    // Call records.
    MissingColumn,    // field: the columns one of which the header needs
    BadDateTime,      // line, column, field, value: not a date and time as the formats allow
    BadDuration,      // line, column, field, value; detail: why ("negative", "over 24 hours")
    UnknownValue,     // line, column, field, value; detail: the values allowed
    NoRecords,        // the file has a header and no call record
    TwoWaysOfTraffic, // line, column, field: a second way of giving the traffic; detail: the first
    SameCallInFiles,  // value: the start of a call both hold; detail: the file taken before
    SameIdInFiles,    // value: the start of a call whose identifier the file taken before
                      // (detail) gives a call too
    TooManyRecords,   // limit: the most calls one reading keeps in all
    RepeatedRows,     // value: rows that repeat another row of the file (a note: they count)
    UnusedColumns,    // value: the columns of no role, as a list (a note: read past)
    MappedColumnMissing, // line; field: the column a mapping names; detail: its role (a note)
    RoleInTwoColumns, // line, column of the second; field, value: the two columns; detail: the role
    NotAnswered,      // value: rows read past as calls not answered (a note)
    BadRule,          // line, column, field, value; detail: why the route rule is not one
    // A site's link.
    NotFlag,           // field, value: not 0 or 1
    LinkConflict,      // field, value; detail: why the value does not go with the others
    LinkWithoutUplink, // field, value: a link value without the link's uplink speed (detail)
    // A project's sites.
    SecondHub,     // field, value: a second site made the hub; detail: the hub already there
    BreakoutOnHub, // field, value: a breakout share given for the hub
    // Call records as loggers write them.
    TwoDigitYears,      // years of two digits read as 2000 to 2099 (a note)
    DateOrderFound,     // value: the line whose date has one reading; detail: the order (a note)
    DateOrderAssumed,   // detail: the order no date told apart, read as the fallback (a note)
    DateOrderLate,      // line, value: the row that showed the order (detail) after dates were
                        // read in the other: a file that cannot be read again stops
    WrongDateOrder,     // line, column, field, value; detail: the file's order
    ExtensionsInternal, // value: calls with an empty route between two extensions (a note)
    MostlyRefused,      // value: the bad rows; limit: the rows read: not sized
    // A price list.
    BadPriceRow,   // line, column, field, value; detail: why the row is left out
    DuplicateItem, // line, column, field, value: an item listed before; limit: its first line
    // A project's site whose sizing is not one this program reads: field, the site's path.
    SiteWrongFormat,  // value: the format found
    SiteNewerVersion, // value: the version found; limit: the version read
    SiteIsProject,    // the sizing is a project of its own
    // A project's kept quote.
    DuplicateQuoteItem, // field, value: an item priced before in the same quote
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
    bool bCsv = false; // a CSV column (else a sizing file's field)
};

// "FILE:LINE:COLUMN: what was wrong" (the place as far as it is known), in English (0) or
// Spanish (1): one line, for the command line and for a message box. Control characters
// from the data (a file name, a field, a value) are shown as escapes ("\n", "\x1b"), so
// the message stays one line and nothing in it reaches a terminal as a command.
QString ProblemText(const CReadProblem& problem, ELanguage language);
// The same without the place: "field \"request.site\": longer than 200 characters".
QString ProblemDescription(const CReadProblem& problem, ELanguage language);

// A value as it may be quoted in a message: at most 40 characters, control characters
// escaped.
QString QuotedValue(const QString& value);
// The system's reason for an error number (strerror), in the label language where the
// program knows it.
QString SystemReason(int nErrno);
QString TranslatedDetail(const QString& detail, ELanguage language);
// A share (0.3) as the percent a message shows (30), with the digits it was given.
QString SharePercent(double dShare);
// The problem of an internal and a trunk share that together take more than all calls:
// SharesOverOne with their figures, at no place yet.
CReadProblem SharesProblem(double dInternal, double dTrunk);
