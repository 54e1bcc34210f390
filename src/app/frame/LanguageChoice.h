#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QSettings;

// The language of a run: the one --language names, when daltrix has it; else the
// one the user chose for good, kept in the settings; else the first of the
// user's interface languages that daltrix has; else English, or Japanese, the
// first daltrix has, when the user names no language or only C or POSIX.
QString ChooseLanguage(const std::optional<QString>& forThisRun, const QSettings* profile,
                       const QStringList& uiLanguages);

// The language chosen for good, for the runs to come.
void KeepLanguage(QSettings& profile, const QString& language);
