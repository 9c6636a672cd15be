#pragma once

#include "model/CapacityModel.h"
#include "model/ModelFit.h"

#include <QString>
#include <QStringList>

#include <array>

// The comparison of the nine models as texts in one label language: one row of cells per
// model, in the columns of CompareTexts::kColumns. The window and the summary both show it.
// A cell that lists several things puts each on a line of its own.
struct CCompareTable {
    QStringList headers;
    std::array<QStringList, kProductCount> rows;
    int32_t nCurrent = -1;  // the model chosen in the form
    int32_t nSmallest = -1; // the first model that fits; -1 when none does
    QString intro;          // the mix in words
    QString verdict;        // the smallest model that fits, or that none does
};

CCompareTable CompareTable(const CCapacityModel& model,
                           const std::array<CModelFit, kProductCount>& fits, int nLanguage);
