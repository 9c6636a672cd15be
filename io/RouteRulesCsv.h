#pragma once

#include "io/ReadProblem.h"
#include "model/RouteRules.h"

#include <QString>

class QIODevice;

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Route rules as a CSV file of rows "field,pattern,route", in the order they are tried:
//   route,SIP/carrier*,trunk     a route or channel value, exactly or (ending in "*") by its start
//   number,3000-3999,wan         the other party's number in a range (or one number)
//   numbers,2000-2999,internal   both parties' numbers in the range
//   direction,internal,internal  a direction (in, out, internal)
// giving trunk, wan or internal. Field and route names are read in English or Spanish (ruta,
// numero, numeros, direccion; troncal, interna), in any case; a header row of the three
// names is read past. A bad rule is told with its line and column and left out; the rules
// after it are read.
namespace RouteRulesCsv {
// True when every rule was read.
bool Read(const QString& strPath, std::vector<CRouteRule>* pRules,
          const std::function<void(const CReadProblem&)>& onProblem);
// The same from an open device (the window's rules as typed), strPath naming it in problems;
// pLines (optional) gets each rule's line.
bool ReadFrom(QIODevice& device, const QString& strPath, std::vector<CRouteRule>* pRules,
              const std::function<void(const CReadProblem&)>& onProblem,
              std::vector<int64_t>* pLines = nullptr);
// One rule of three texts; false with the 0-based column and the reason (in English, as
// ProblemTexts translates it) of a bad one.
bool RuleOf(const std::array<std::string_view, 3>& texts, CRouteRule* pRule, int* pColumn,
            QString* pWhy);
// The rule as its three texts, as the file writes it.
std::array<std::string, 3> TextsOf(const CRouteRule& rule);
} // namespace RouteRulesCsv
