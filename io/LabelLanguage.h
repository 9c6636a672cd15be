#pragma once

// The form's two label languages, as rows of its language list.
namespace Labels {

inline constexpr int kEnglish = 0;
inline constexpr int kSpanish = 1;

} // namespace Labels
