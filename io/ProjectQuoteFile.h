#pragma once

#include "io/ProjectReading.h"
#include "model/KeptQuote.h"

#include <QJsonValue>

#include <string>

// A project file's optional "quote": the prices the quote used and its terms.
//   "quote": {"list_file": "prices.csv", "list_date": "2026-12-01", "currency": "EUR",
//             "discount": 5, "tax": 21,
//             "items": [{"item": "Elvar", "part_number": "TR-EL-01",
//                        "description": "Elvar base unit", "unit_price": 1450.00},
//                       {"item": "Installation", "per": "site", "unit_price": 300.00}, …]}
// Items are named as a price list names them (io/QuoteNames.h); a line with "per" is one of
// the reseller's own. Prices and percentages carry at most two decimals.
namespace ProjectQuoteFile {

// The file version a project with a quote is written in; one without keeps its own.
inline constexpr int32_t kVersion = 7;

// The "quote" member's value, indented for its place in the project file.
void Append(std::string& out, const CKeptQuote& quote);

bool Read(ProjectReading::CProjectReader& reader, const ProjectReading::CSpanWalker& walker,
          const QJsonValue& value, ProjectReading::CSpan span, CKeptQuote* pOut);

} // namespace ProjectQuoteFile
