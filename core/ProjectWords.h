#pragma once

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"

#include <QString>
#include <QStringList>

// The one way of saying a project's hub figures and its bill of materials, in either label
// language, for the command line, the summary and the report.
namespace ProjectWords {

// The site's place in its project: the hub, or a branch with its breakout share.
QString Role(const CSiteRole& role, int nLanguage);
// The hub's trunk: its own traffic (or typed calls) and the branches' breakout, the calls at
// the hub's grade and by its loss model. hub: the hub's traffic (grade, recall).
QString HubTrunk(const CHubFigures& figures, const CTrafficInput& hub, int nLanguage);
// The hub's uplink: the branches' WAN traffic pooled against the calls each needs on its own,
// the typed calls, and the per-call figure (the largest stream, said to be conservative).
QString HubUplink(const CHubFigures& figures, const CTrafficInput& hub, int nLanguage);
// The bill's lines after its heading: licences per size, external memory, the sites no model
// carries (with the nearest) and the links that miss.
QStringList BillLines(const CBillTotals& totals, int nLanguage);

} // namespace ProjectWords
