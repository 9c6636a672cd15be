#pragma once

#include "io/LabelLanguage.h"

#include "model/Requirement.h"

#include <QString>

// What the customer's call records said, in words, for the sizing window, the summary and
// the report alike: "From call records: 8,914 calls on 23 days (1–31 Oct 2026); busy hour
// 10:00, 1.87 E; most at once 9; 6 trunk channels would have turned away 21 calls (0.3 %),
// 4 of 46 in the worst hour." The channels are the requirement's, whatever their source.
namespace RecordsTraceWords {

// Empty where the sizing's calls never came from records.
QString Trace(const CSizingRequest& request, ELanguage language);
// How a choice takes the channels: "the fewest channels whose worst hour turned away no more
// than 1 %".
QString ChoiceName(ERecordsChoice eChoice, double dGrade, ELanguage language);
// "0.3 %" ("0,3 %"): a tenth of a percent, never a share above 0 written as 0.
QString Share(int64_t nPart, int64_t nWhole, ELanguage language);
// The grade as a percentage: "1 %", "0,5 %".
QString Grade(double dGrade, ELanguage language);
// A clock hour, short: "9 Mar 10:00" ("9 mar 10:00").
QString Hour(int64_t nSeconds, ELanguage language);
// "8,914" ("8.914" in Spanish).
QString Grouped(int64_t n, ELanguage language);

} // namespace RecordsTraceWords
