#pragma once

#include "io/LabelLanguage.h"

#include "model/RouteRules.h"

#include <cstdint>
#include <vector>

class QWidget;

// The route rules of call records, edited as the lines of a rules file ("field,pattern,route"),
// each checked as it is typed and shown with the calls it took in the last read.
namespace RouteRulesDialog {

// True with *pRules where the user confirmed rules that all read. hits: the calls each of
// current took in the last read (empty where it was read with other rules).
bool Ask(QWidget* pParent, const std::vector<CRouteRule>& current, const std::vector<int64_t>& hits,
         ELanguage language, std::vector<CRouteRule>* pRules);

} // namespace RouteRulesDialog
