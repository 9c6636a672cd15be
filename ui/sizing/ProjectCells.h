#pragma once

#include "core/ProjectSizing.h"

#include <QString>
#include <QStringList>

// What the site list and the project's table say of one site, in the form's language.
namespace ProjectCells {

// "Elvar", or "none carries it (nearest Dremi)".
QString Model(const CSiteBill& bill, int nLanguage);
// "IP phones 32, G.729 16, 256 MB" (empty for none).
QString Licences(const CSiteBill& bill, int nLanguage);
// "link fits", "link misses by 98 kbit/s", "no link".
QString Link(const CSiteBill& bill, int nLanguage);
QString Fullest(const CSiteBill& bill, int nLanguage);
// "Elvar 2, Fosk 1".
QString Models(const CBillTotals& totals);

} // namespace ProjectCells
