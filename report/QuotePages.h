#pragma once

#include "io/LabelLanguage.h"

#include "core/AlternativesCompare.h"
#include "model/KeptQuote.h"
#include "model/PricedBill.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class CReportSheets;
struct CProjectState;
struct CSizingFile;

// What a project's report adds after its own pages: the quote where the project is quoted,
// the compare page where it has two alternatives or more.
struct CReportExtras {
    std::optional<CKeptQuote> quote; // the prices and terms; strListDate: the day they were read
    QString quotedLine;              // which alternative the quote prices (may be empty)
    std::vector<CCompareAlternative> alternatives;
    bool Compares() const { return alternatives.size() >= 2; }
};

// The window's project: its kept quote of the alternative shown, its alternatives as the
// compare view sets them side by side (current: the sizing the form shows now).
CReportExtras ReportExtrasOf(const CProjectState& state, const CSizingFile& current,
                             ELanguage language);

// The quote page: the prices' list and day, the alternative quoted, a table of the lines
// (carried on to further sheets under its headers), then the subtotal, discount, tax, total and
// what has no price, all as core/QuoteWords says them. False once the sheets have failed.
bool AddQuotePage(CReportSheets& sheets, const CProjectQuote& quote, const CKeptQuote& kept,
                  const QString& quotedLine, ELanguage language, QDate date = QDate::currentDate());

// The alternatives side by side: a label column and one per alternative, the differences
// marked in words; with many alternatives a few columns a table, each beside the first's
// (which the marks compare with) and the labels again.
bool AddComparePage(CReportSheets& sheets, const CCompareContent& content, ELanguage language,
                    QDate date = QDate::currentDate());

// Both as extras asks, in that order: pQuote (none where not quoted) is the project's, from
// its one result per site; the compare page prices each alternative with the same list.
bool AddQuoteAndCompare(CReportSheets& sheets, const CProjectQuote* pQuote,
                        const CReportExtras& extras, ELanguage language);
