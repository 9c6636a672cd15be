#pragma once

#include "io/LabelLanguage.h"

#include <QString>

#include <map>

// The form's captions by control id as the form shows them for a catalogue model in a label
// language, for what describes a sizing without a form (the report from the command line).
std::map<int, QString> FormLabelTexts(int nProduct, ELanguage language);
