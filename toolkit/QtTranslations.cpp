/*
 * Keeps one Qt translator at a time in a function-local static, starting from English with none
 * installed. Each call with a new language removes the previous translator before loading that
 * language's qtbase file, so a failed load leaves Qt's English rather than the old language.
 */
#include "toolkit/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

struct CInstalled {
    QString strLanguage = QStringLiteral("en");
    std::unique_ptr<QTranslator> pTranslator;
};

CInstalled& Installed() {
    static CInstalled installed;
    return installed;
}

} // namespace

bool UseQtTranslations(const QString& strLanguage) {
    CInstalled& installed = Installed();
    if (strLanguage == installed.strLanguage) {
        // The same language again is not reloaded, and a language whose load failed keeps
        // answering false.
        return strLanguage == QLatin1String("en") || installed.pTranslator != nullptr;
    }
    if (installed.pTranslator != nullptr) {
        QCoreApplication::removeTranslator(installed.pTranslator.get());
        installed.pTranslator.reset();
    }
    installed.strLanguage = strLanguage;
    if (strLanguage == QLatin1String("en")) {
        return true;
    }
    // Only the language asked for: QTranslator::load with a locale would fall back to
    // another of the system's languages.
    auto pTranslator = std::make_unique<QTranslator>();
    if (!pTranslator->load(QStringLiteral("qtbase_") + strLanguage,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    QCoreApplication::installTranslator(pTranslator.get());
    // The static takes ownership only after installation, so the translator lives until the next
    // swap removes it.
    installed.pTranslator = std::move(pTranslator);
    return true;
}
