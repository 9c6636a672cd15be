#pragma once

#include "model/Requirement.h"

#include <QColor>

// How full a budget is, as the sizing window's bars and the report draw it. Colour is never
// the only sign: the figures stand beside every bar.
inline QColor BudgetLevelColour(EBudgetLevel level) {
    switch (level) {
    case EBudgetLevel::Ample:
        return QColor(0x2e, 0x7d, 0x32); // green
    case EBudgetLevel::Tight:
        return QColor(0xc7, 0x8a, 0x00); // amber, dark enough for white text beside it
    case EBudgetLevel::Over:
        return QColor(0xc6, 0x28, 0x28); // red
    }
    return {};
}
