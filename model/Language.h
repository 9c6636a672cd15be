#pragma once

// The program's two label languages (a sizing's data carries one, so the model holds the type;
// it holds no text in them). A row of the form's language list, a file's code and
// the run's --lang all become one of these through FromRow, the one clamp.
enum class ELanguage { English = 0, Spanish = 1 };

namespace Labels {

inline constexpr ELanguage kEnglish = ELanguage::English;
inline constexpr ELanguage kSpanish = ELanguage::Spanish;

// Spanish's row is Spanish; any other row, unset (-1) included, reads as English.
constexpr ELanguage FromRow(int nRow) {
    return nRow == 1 ? kSpanish : kEnglish;
}
// The language's row in the form's language list.
constexpr int RowOf(ELanguage language) {
    return language == kSpanish ? 1 : 0;
}

} // namespace Labels
