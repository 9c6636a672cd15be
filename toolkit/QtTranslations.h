#pragma once

#include <QString>

// Qt's own texts (the buttons and labels of its file, print and message dialogs) in the
// language of the given code ("es"), from the translations the system ships (Debian's
// qt6-translations-l10n). "en", or a language the system has none for, leaves Qt's built-in
// English. Called again with another language, it swaps them; true when the language's
// translations are in use (always for "en").
bool UseQtTranslations(const QString& strLanguage);
