/*
 * Settles the language of a run and stores a lasting choice. ChooseLanguage tries its sources in
 * turn and passes over a named or kept language that DaltrixLanguages does not list, so an
 * outdated setting does no more than give way to the next source.
 */
#include "app/frame/LanguageChoice.h"

#include <QSettings>
#include <algorithm>

#include "framework/qt/Translations.h"
#include "res/DaltrixResources.h"

namespace {

const QString kLanguageKey = QStringLiteral("Settings/Language");

bool IsDaltrixLanguage(const QString& language)
{
    return DaltrixLanguages().contains(language);
}

} // namespace

QString ChooseLanguage(const std::optional<QString>& forThisRun, const QSettings* profile,
                       const QStringList& uiLanguages)
{
    if (forThisRun && IsDaltrixLanguage(*forThisRun))
        return *forThisRun;
    if (profile != nullptr) {
        // A key never written reads as an empty string and is tested like any other value.
        const QString kept = profile->value(kLanguageKey).toString();
        if (IsDaltrixLanguage(kept))
            return kept;
    }
    // The texts' own language where the user names none; English for a language
    // daltrix does not have.
    const bool namesNone = std::ranges::all_of(uiLanguages, [](const QString& language) {
        // all_of also holds for an empty list, so no languages at all count as naming none; C
        // together with de does not.
        return language == QLatin1String("C") || language == QLatin1String("POSIX");
    });
    return FirstLanguageAvailable(uiLanguages, DaltrixLanguages(),
                                  namesNone ? DaltrixLanguages().front() : QStringLiteral("en"));
}

void KeepLanguage(QSettings& profile, const QString& language)
{
    profile.setValue(kLanguageKey, language);
}
