#pragma once

#include "io/LabelLanguage.h"

#include "core/AlternativesCompare.h"
#include "model/PriceList.h"

class CWorkbook;

// The alternatives side by side as a "Compare" sheet at the end of a workbook, in one label
// language: a column per alternative (the sold one named so), a row per row of the compare
// content, each difference marked in its text as the compare view marks it. The price row
// holds each alternative's total as a number in the Quote sheet's money format; a total that
// leaves items out says so in the row below it, and one too large to sum says so in its cell.
// pList: the list the content was priced with, for the currency (none: no price row).
void WriteCompareSheet(CWorkbook& book, const CCompareContent& content, const CPriceList* pList,
                       ELanguage language);
