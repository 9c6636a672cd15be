#pragma once

#include "model/CapacityModel.h"
#include "model/Requirement.h"

#include <QString>

#include <map>
#include <memory>

struct CProjectState;

// The form's captions, which only the form reads and writes: here they are carried whole, so
// that undo restores them with the model.
using CFormCaptions = std::map<int, QString>;

// Everything a user action can change on the form: the whole model and the captions.
struct CFormState {
    CCapacityModel model;
    CFormCaptions labels;
};

// A whole sizing at one moment: the form's state and the customer's request beside it.
// Undo and redo restore both together, so a choice never comes back under another request.
// The project's sites beside it are shared between snapshots until a site is added, removed,
// moved, chosen or given a role: an edit of the site shown copies none of them.
struct CSizingSnapshot {
    CFormState form;
    CSizingRequest request;
    std::shared_ptr<const CProjectState> project;
};
