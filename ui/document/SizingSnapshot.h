#pragma once

#include "model/CapacityModel.h"
#include "model/Requirement.h"

#include <QString>

#include <map>

// Everything a user action can change on the form: the whole model and the label texts.
struct CFormState {
    CCapacityModel model;
    std::map<int, QString> labels;
};

// A whole sizing at one moment: the form's state and the customer's request beside it.
// Undo and redo restore both together, so a choice never comes back under another request.
struct CSizingSnapshot {
    CFormState form;
    CSizingRequest request;
};
