#pragma once

#include "io/LabelLanguage.h"

#include "core/AlternativesCompare.h"
#include "io/AlternativesOutput.h"
#include "io/ProjectFile.h"
#include "io/ReadProblem.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <QString>

#include <cstdint>
#include <vector>

// A project file's alternatives as the command line sizes them (--fit, --xlsx): each site as
// --fit sizes the file's own (its derived calls in step with their source, at nMarginPercent,
// -1 for its own; a site without a name named after the file and its place), each alternative
// named and the sold one marked as core/Alternatives says.
std::vector<CCompareAlternative> FileAlternatives(const CProjectFile& file, const QString& strPath,
                                                  int32_t nMarginPercent, ELanguage language);

// Whether the alternative's hub needs more trunk calls than the program sizes, as --fit tells
// a project's own: *pProblem then says where (alternatives[n] of strPath).
bool HubBeyond(const CProject& project, int32_t nAlternative, const QString& strPath,
               CReadProblem* pProblem);

// An alternative sized once, site by site as the project sizes it (core/ProjectSizing), and
// priced from pList where given: the figures of its hub and its bill, and its quote. Not to be
// asked of one HubBeyond refuses.
CAlternativeOutput SizeAlternative(const CCompareAlternative& alternative, const CPriceList* pList,
                                   const CQuoteTerms& terms);
