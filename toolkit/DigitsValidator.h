#pragma once

#include <QValidator>

// Accepts digits only (an empty text too). A regular expression would do the same, but it is
// compiled (and JIT-compiled) the first time it runs, at start-up for every digits field.
class CDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& nPos) const override;
};
