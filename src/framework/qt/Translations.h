#pragma once

#include <QString>
#include <QStringList>

// The first of the user's interface languages, as QLocale::uiLanguages gives
// them ("en-US", "ja"), that is one of the languages the program has ("en",
// "ja"); the fallback when none is. "C" is no language.
QString FirstLanguageAvailable(const QStringList& uiLanguages, const QStringList& available, const QString& fallback);

// Installs the program's translation into the language, built into the program
// as ":/i18n/daltrix_LANGUAGE.qm", and Qt's own for its dialogs and buttons,
// from where Qt's translations are installed; a language without either shows
// the texts of the source. The translations installed before go.
void InstallTranslations(const QString& language);
