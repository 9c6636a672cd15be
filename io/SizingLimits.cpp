#include "io/SizingLimits.h"

int64_t CharCount(QStringView text) {
    int64_t n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The low half of a pair was counted with its high half.
        n += text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate() ? 0 : 1;
    }
    return n;
}

int64_t CharCount(std::string_view utf8) {
    int64_t n = 0;
    for (char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}
