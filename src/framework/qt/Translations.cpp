#include "framework/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString FirstLanguageAvailable(const QStringList& uiLanguages, const QStringList& available, const QString& fallback)
{
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (available.contains(language, Qt::CaseInsensitive))
            return language.toLower();
    }
    return fallback;
}

namespace {

void Install(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(const QString& language)
{
    QLocale::setDefault(QLocale(language));
    Install(QStringLiteral("daltrix_%1").arg(language), QStringLiteral(":/i18n"));
    Install(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
