#pragma once

#include "model/CapacityModel.h"

#include <QString>

#include <map>

struct CCompareTable;
class QMimeData;

// A summary of the current sizing to take into a quote or an e-mail: the model, its keys,
// the mix, the fixed capacities, memory per user and both traffic figures, under the form's
// own captions (labels: by control id, in the shown language). Optionally with the
// comparison of the nine models.
struct CSizingSummary {
    QString text; // plain text that reads well in an e-mail
    QString html; // tables that paste as tables into an office document
};

CSizingSummary SizingSummary(const CCapacityModel& model, const std::map<int, QString>& labels,
                             int nLanguage, const CCompareTable* pComparison = nullptr);

// Both formats, ready for the clipboard.
QMimeData* SummaryMimeData(const CSizingSummary& summary);
