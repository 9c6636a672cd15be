#pragma once

#include "ui/form/SizingTarget.h"

#include <vector>

// What the features beside the form may ask of it, without knowing the form's class.
class CFormPort {
public:
    // Brings target to the form through the user's own picks, as one undoable action; the
    // form then comes to the front with the focus on its product list and a note of what the
    // picks lowered. Returns what the lists could not take.
    virtual std::vector<CNotTaken> ApplyAsOneAction(const CSizingTarget& target) = 0;

protected:
    ~CFormPort() = default;
};
