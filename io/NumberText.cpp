/*
 * Reads decimal numbers strictly and prints a number so that it stays visibly on the same side of
 * a limit.
 */
#include "io/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

bool ReadDouble(std::string_view s, double* pOut) {
    double d = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ptr != s.data() + s.size() || s.empty()) {
        return false;
    }
    // On underflow the magnitude strtod returns is below 1, so it reads as 0; on overflow the
    // magnitude is 1 or more and the text is refused.
    if (ec == std::errc::result_out_of_range) {
        // from_chars does not say which way it fell out; strtod does.
        const std::string text(s);
        if (std::fabs(std::strtod(text.c_str(), nullptr)) >= 1.0) {
            return false;
        }
        d = 0.0;
    } else if (ec != std::errc() || !std::isfinite(d)) {
        return false;
    }
    *pOut = d;
    return true;
}

QString PastLimitText(double d, double dLimit) {
    QString text;
    for (int nDigits = 4; nDigits <= 17; ++nDigits) {
        text = QString::number(d, 'g', nDigits);
        // Stops at the first digit count whose printed value is on the same side of dLimit as d
        // and not equal to it; 17 digits is the longest tried.
        if ((d > dLimit) == (text.toDouble() > dLimit) && text.toDouble() != dLimit) {
            break;
        }
    }
    return text;
}
