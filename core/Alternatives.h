#pragma once

#include "io/LabelLanguage.h"

#include "core/AlternativesCompare.h"
#include "core/ProjectState.h"
#include "model/Growth.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A project's alternatives: named whole copies of its sites, one shown at a time (its sites
// are the project's, which the form and every project view edit as before). Each edit returns
// the project after it, for one undo step; current is the sizing the form shows now.
namespace Alternatives {

// How many there are (a project without any has one, "Today").
int32_t Count(const CProjectState& state);
// The name as lists show it: its own, else the first's "Today", the others' "Alternative 2".
QString Name(const CProjectState& state, int32_t nAlternative, ELanguage language);
// Alternative n's sites as they are now (the one shown's with the form's site).
std::vector<CProjectSiteState> SitesOf(const CProjectState& state, const CSizingFile& current,
                                       int32_t nAlternative);
// Alternative n as a project of its own, to size.
CProjectState ProjectOfAlternative(const CProjectState& state, const CSizingFile& current,
                                   int32_t nAlternative);

// A copy of the one shown under strName, shown in its place.
CProjectState Copied(const CProjectState& state, const CSizingFile& current,
                     const std::string& strName);
// The same with every site's margin grown by N years at X % a year over its own (rounded up to
// the margin's whole percent); nullopt where the growth is out of range or a site's margin
// would pass the margin's range.
std::optional<CProjectState> Grown(const CProjectState& state, const CSizingFile& current,
                                   const CGrowth& growth, const std::string& strName);
// Another alternative shown: the site the form is to show is the result's sites[nCurrent].
CProjectState Switched(const CProjectState& state, const CSizingFile& current,
                       int32_t nAlternative);
// The last alternative stays; removing the one shown shows its neighbour.
CProjectState Removed(const CProjectState& state, const CSizingFile& current, int32_t nAlternative);
CProjectState Renamed(const CProjectState& state, int32_t nAlternative, const std::string& strName);
// The alternative sold, which the quote names (-1: none chosen).
CProjectState Sold(const CProjectState& state, int32_t nAlternative);

// Every alternative as a project of its own, named as lists name it, the one sold marked: what
// the compare view, the report's page and the spreadsheet's sheet set side by side.
std::vector<CCompareAlternative> Compared(const CProjectState& state, const CSizingFile& current,
                                          ELanguage language);

// The line a quote of alternative nQuoted names it with, and the one sold where another is
// ("Alternative quoted: +3 years (sold)", "Alternative quoted: Today; sold: +3 years"); empty
// while the project has one alternative.
QString QuotedLine(const CProjectState& state, int32_t nQuoted, ELanguage language);

} // namespace Alternatives
