#pragma once

#include "io/LabelLanguage.h"

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The one way of saying a project's hub figures and its bill of materials, in either label
// language, for the command line, the summary and the report.
namespace ProjectWords {

// A link figure in kbit/s to a tenth, with the language's decimal mark.
QString Kbps(double dKbps, ELanguage language);
// The site's place in its project: the hub, or a branch with its breakout share.
QString Role(const CSiteRole& role, ELanguage language);
// The hub's trunk: its own traffic (or typed calls) and the branches' breakout, the calls at
// the hub's grade and by its loss model. hub: the hub's traffic (grade, recall).
QString HubTrunk(const CHubFigures& figures, const CTrafficInput& hub, ELanguage language);
// The hub's uplink: the branches' WAN traffic pooled against the calls each needs on its own,
// the typed calls, and the per-call figure (the largest stream, said to be conservative).
QString HubUplink(const CHubFigures& figures, const CTrafficInput& hub, ELanguage language);
// The bill's lines after its heading: licences per size, external memory, the sites no model
// carries (with the nearest) and the links that miss, each list naming at most nMostNamed sites
// and then how many more (a page cannot hold thousands of names in one paragraph).
QStringList BillLines(const CBillTotals& totals, ELanguage language, size_t nMostNamed = SIZE_MAX);

} // namespace ProjectWords
