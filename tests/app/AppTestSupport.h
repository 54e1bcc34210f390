#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "DaltrixApp.h"
#include "MainFrame.h"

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
// function. Call it before the command that opens the dialog. A dialog that is not
// there within half a minute fails the test, and whatever modal dialog is up then
// is closed, so that the test ends instead of waiting for ever.
template <class Dialog>
void AnswerNextModal(std::function<void(Dialog*)> answer)
{
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr && waited->elapsed() < 30000)
            return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (dialog != nullptr) {
            answer(dialog);
            return;
        }
        ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " came up; the modal window was "
                      << (modal == nullptr ? "none" : modal->metaObject()->className());
        if (auto* other = qobject_cast<QDialog*>(modal))
            other->reject();
    });
    poll->start(10);
}

// The program started without arguments, with no settings from before, its
// window shown.
class StartedAppTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        ASSERT_TRUE(m_app.InitInstance());
        m_frame = static_cast<CMainFrame*>(m_app.GetMainWnd());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
    }

    QString Pane(int index) const { return m_frame->m_statusBar.GetPaneText(index); }
    QAction* Action(unsigned int id) const { return m_frame->GetCommandAction(id); }
    QToolButton* Button(unsigned int id) const
    {
        return qobject_cast<QToolButton*>(m_frame->m_toolBar.widgetForAction(Action(id)));
    }

    CDaltrixApp m_app{{QStringLiteral("daltrix")}};
    CMainFrame* m_frame = nullptr;
};
