#include "toolkit/DigitsValidator.h"

#include <algorithm>

QValidator::State CDigitsValidator::validate(QString& input, int&) const {
    // ASCII digits, as "[0-9]*" took: the form's fields show plain numbers.
    const bool bDigits = std::all_of(input.cbegin(), input.cend(), [](QChar ch) {
        return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    });
    return bDigits ? Acceptable : Invalid;
}
