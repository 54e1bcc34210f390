#include "app/frame/LanguageChoice.h"

#include <QSettings>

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
        const QString kept = profile->value(kLanguageKey).toString();
        if (IsDaltrixLanguage(kept))
            return kept;
    }
    return FirstLanguageAvailable(uiLanguages, DaltrixLanguages(), DaltrixLanguages().front());
}

void KeepLanguage(QSettings& profile, const QString& language)
{
    profile.setValue(kLanguageKey, language);
}
