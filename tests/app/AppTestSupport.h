#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <ostream>

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The program's settings, where it keeps them.
inline QSettings Profile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Veltram-Soft"),
        QStringLiteral("daltrix"));
}

// Each test starts with no settings, as on a first run.
inline void ClearSettings()
{
    QSettings profile = Profile();
    profile.clear();
    profile.sync();
}

// Answers the next modal dialog of the given type, once it is shown, with the given
// function. Call it before the command that opens the dialog.
template <class Dialog>
void AnswerNextModal(std::function<void(Dialog*)> answer)
{
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr && waited->elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (dialog != nullptr)
            answer(dialog);
    });
    poll->start(10);
}
