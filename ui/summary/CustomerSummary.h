#pragma once

#include "model/CapacityModel.h"
#include "model/Requirement.h"
#include "ui/SizingSummary.h"

#include <QString>

#include <map>

// What a summary for the customer describes: the form's sizing, in its label language, and
// optionally the customer's requirement with its margin and traffic (from the sizing window).
struct CSummaryInput {
    const CCapacityModel& model;
    const std::map<int, QString>& labels; // the form's captions by control id
    int nLanguage;
    const CSizingRequest* pRequest = nullptr; // nullptr: the form's choices alone
};

// The summary as plain text and as HTML, ready for SummaryMimeData.
CSizingSummary CustomerSummary(const CSummaryInput& input);
