#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/DaltrixApp.h"
#include "app/frame/MainFrame.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/IdleEventLoop.h"
#include "view/DaltrixView.h"

// A file whose editor lines and reader lines differ: line 2 is a comment longer
// than the reader takes at once, read as three lines. Block 1 opens on editor
// line 3 (reader line 5), block 2 on editor line 6 (reader line 8), 92 m south
// of block 1; each draws a line 100 m long east to west through its RefPoint.
inline const QByteArray kLongLineScenery = "MaxNorth N35d41m0s\n"
                                           "; "
    + QByteArray(600, 'x')
    + "\n"
      "RefPoint N35d40m13s E139d45m10s 0 1.0\n"
      "MoveTo -50 0 0\n"
      "DrawTo 50 0 0\n"
      "RefPoint N35d40m10s E139d45m10s 0 1.0\n"
      "MoveTo -50 0 0\n"
      "DrawTo 50 0 0\n";

// The program run in the test's process with the arguments of a test, its
// window shown, and scratch files beside it. VISUAL and EDITOR are unset for the
// time of the test and PATH is put back after it.
class EditorLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        m_oldPath = qgetenv("PATH");
        m_oldVisual = qgetenv("VISUAL");
        m_oldEditor = qgetenv("EDITOR");
        qunsetenv("VISUAL");
        qunsetenv("EDITOR");
        m_startFolder = QDir::currentPath();
    }

    void TearDown() override
    {
        m_app.reset();
        qputenv("PATH", m_oldPath);
        qputenv("VISUAL", m_oldVisual);
        qputenv("EDITOR", m_oldEditor);
        QDir::setCurrent(m_startFolder);
    }

    // Starts the program, which shows its window unless the start ends it.
    bool Start(const QStringList& arguments)
    {
        m_app.reset();
        std::vector<std::string> bytes{"daltrix"};
        for (const QString& argument : arguments)
            bytes.push_back(QFile::encodeName(argument).toStdString());
        m_app = std::make_unique<CDaltrixApp>(std::move(bytes));
        if (!m_app->InitInstance())
            return false;
        return QTest::qWaitForWindowExposed(Frame());
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_scratch.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->GetMainWnd()); }
    CDaltrixDoc* Doc() const { return static_cast<CDaltrixDoc*>(m_app->GetDocTemplate()->GetDocument()); }
    CDaltrixView* View() const { return static_cast<CDaltrixView*>(Frame()->GetActiveView()); }
    QString Pane(int index) const { return Frame()->GetStatusBar().GetPaneText(index); }
    QAction* Action(unsigned int id) const { return Frame()->GetCommandAction(id); }

    // A key reaches its shortcut in the active window, after what came before
    // it has been handled, as a user's key comes.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        LetEventLoopIdle();
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        QTest::keyClick(Frame()->windowHandle(), key, modifiers);
    }

    QTemporaryDir m_scratch;
    std::unique_ptr<CDaltrixApp> m_app;
    QByteArray m_oldPath;
    QByteArray m_oldVisual;
    QByteArray m_oldEditor;
    QString m_startFolder;
};
