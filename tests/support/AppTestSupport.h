#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/frame/DaltrixApp.h"
#include "app/frame/MainFrame.h"
#include "tests/support/IdleEventLoop.h"
#include "tests/support/QStringPrinting.h"

// What a run of a program left: its exit status (-1 when it did not end) and what
// it wrote on stdout and stderr.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A program run as a user starts it from a shell, in the given home folder, which
// is also its working folder: on the offscreen platform, with no printer to reach.
// A run that has not ended after 20 seconds fails the test and is killed.
inline ProgramRun RunProgram(const QString& home, const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CUPS_SERVER"), home + QStringLiteral("/no-cups"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << " did not end";
        process.kill();
        process.waitForFinished();
        return {-1, process.readAllStandardOutput(), process.readAllStandardError()};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// daltrix itself, so run.
inline ProgramRun RunDaltrix(const QString& home, const QStringList& arguments)
{
    return RunProgram(home, QStringLiteral(DALTRIX_EXECUTABLE), arguments);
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
// there within half a minute, or that the answer leaves open for as long, fails the
// test, and whatever modal dialog is up then is closed, so that the test ends
// instead of waiting for ever.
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
            // The check goes with the dialog when the dialog goes.
            QTimer::singleShot(30000, dialog, [dialog] {
                if (!dialog->isVisible())
                    return;
                ADD_FAILURE() << "the answer left the " << Dialog::staticMetaObject.className() << " open";
                dialog->reject();
            });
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

// Chooses the file in Qt's own file dialog as a user does, by typing its path into
// the name field and accepting. The dialog takes a selection made in code only
// while that field has no focus, so selecting from code would depend on timing.
inline void ChooseFile(QFileDialog* dialog, const QString& path)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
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

    QString Pane(int index) const { return m_frame->GetStatusBar().GetPaneText(index); }
    QAction* Action(unsigned int id) const { return m_frame->GetCommandAction(id); }
    QToolButton* Button(unsigned int id) const
    {
        return qobject_cast<QToolButton*>(m_frame->GetToolBar().widgetForAction(Action(id)));
    }

    CDaltrixApp m_app{{"daltrix"}};
    CMainFrame* m_frame = nullptr;
};
