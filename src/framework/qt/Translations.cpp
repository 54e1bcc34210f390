/*
 * Picks the interface language and replaces the installed translators with those of a given
 * language. The translators are owned by one list for the whole program, because Qt keeps only a
 * pointer to an installed one.
 */
#include "framework/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

QString FirstLanguageAvailable(const QStringList& uiLanguages, const QStringList& available, const QString& fallback)
{
    for (const QString& uiLanguage : uiLanguages) {
        // Only the part before the first hyphen or underscore is compared, so "en-US" and "en_US"
        // both give "en".
        const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (available.contains(language, Qt::CaseInsensitive))
            return language.toLower();
    }
    return fallback;
}

namespace {

// The program's translation and Qt's, when there is one.
std::vector<std::unique_ptr<QTranslator>>& Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void Install(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A translator that does not load is destroyed on return and never enters the list.
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
        Installed().push_back(std::move(translator));
}

} // namespace

void InstallTranslations(const QString& language)
{
    // Qt has to let go of the old translators before clear destroys them.
    for (const std::unique_ptr<QTranslator>& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    QLocale::setDefault(QLocale(language));
    Install(QStringLiteral("daltrix_%1").arg(language), QStringLiteral(":/i18n"));
    Install(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
