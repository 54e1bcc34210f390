#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>

#include "framework/qt/CmdTarget.h"
#include "framework/qt/ReadFeedback.h"

class CDocument;
class CStatusBar;
class CView;
struct CResources;

// What the frame needs to make its view: the document the view shows and the
// view's constructor.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<CView*(CDocument*)> m_createView;
};

// The main window: menus, shortcuts, bars and the one view. Every menu entry,
// button and shortcut is the QAction of a command identifier, and every command
// goes through OnCommand, which routes it through the view, the frame and the
// application (see CCmdTarget).
class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    CFrameWnd();

    // Builds the menus, shortcuts, icon and caption from the resources, then calls
    // OnCreate. False when OnCreate fails.
    bool LoadFrame(const CResources& resources, CCreateContext* context);

    const CResources& GetResources() const { return *m_pResources; }
    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const { return m_pDocument; }

    // The action of a command, made on first use. Its trigger runs OnCommand.
    QAction* GetCommandAction(unsigned int id);
    // Carries the command out through the route unless its update handler disables it.
    void OnCommand(unsigned int id);
    // Asks the route for the command's state.
    void UpdateCmdUI(CCmdUI& cmdUI);
    // Gives every command's action the state its update handler reports. Runs
    // whenever the event loop is about to wait for more events.
    void UpdateCommandUI();
    // The same just before the menu opens; the handlers of its entries get the
    // menu in CCmdUI::m_pMenu.
    void UpdateMenuUI(QMenu* menu);

    // The caption: the document's title, " - " and the application's title.
    // Called whenever the document shows another file or none.
    virtual void OnUpdateFrameTitle();
    // The view's initial update, then the window is shown when asked for.
    void InitialUpdateFrame(bool makeVisible);
    // Shows the window and brings it to the front, unless the user has closed it.
    void ActivateFrame();
    // The user closed the window, and so ends the program: it is not shown again.
    bool IsClosed() const { return m_bClosed; }

    // The template opens a file between these two; during the read the view
    // repaints what has been read (see CReadFeedback).
    void BeginOpen(bool makeVisible) { m_readFeedback.BeginOpen(makeVisible); }
    void EndOpen() { m_readFeedback.EndOpen(); }

    // A read of the document's file, whoever started it, from its start to its
    // end, with a progress report between lines, shown as CReadFeedback says.
    // Dropped files wait until the read is over, as user input does.
    void BeginRead();
    void ContinueRead(std::uint64_t bytesRead, std::uint64_t fileSize)
    {
        m_readFeedback.ContinueRead(bytesRead, fileSize);
    }
    void EndRead();
    bool IsReading() const { return m_readFeedback.IsReading(); }
    void SetReadTimings(const CReadTimings& timings) { m_readFeedback.SetTimings(timings); }

    void AddControlBar(unsigned int id, QWidget* bar);
    QWidget* GetControlBar(unsigned int id) const;

    // Pane 0 of the status bar: the prompt of a command, or the idle message when empty.
    void SetMessageText(const QString& text);
    // What pane 0 shows while no prompt is shown: a notice about the document,
    // or the idle text when empty. Shown at once.
    void SetIdleMessage(const QString& notice);

    // Takes files dropped on the window from now on, or no longer. A dropped file
    // opens as one chosen in the open dialog; only a single file is taken, and
    // none while a file is read.
    void DragAcceptFiles(bool accept = true);

signals:
    // A read has ended, and whatever ended it has returned: this comes through the
    // event loop, never from inside the read.
    void ReadEnded();

protected:
    // Makes the view. A frame that adds bars does so after calling this; -1 fails
    // the frame's creation.
    virtual int OnCreate(CCreateContext* context);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The bars have no context menu of their own: the View menu shows and hides them.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void CreateMenus(const CResources& resources);
    void CreateAccelerators(const CResources& resources);
    void UpdateActions(QMenu* opening);
    void OnBarCheck(unsigned int id);
    void OnUpdateControlBarMenu(CCmdUI* cmdUI);
    void ShowMessage(const QString& text);

    std::map<unsigned int, QAction*> m_actions;
    std::map<unsigned int, QWidget*> m_controlBars;
    const CResources* m_pResources = nullptr;
    CView* m_pView = nullptr;
    CDocument* m_pDocument = nullptr;
    QString m_idleMessage;
    CReadFeedback m_readFeedback{*this};
    bool m_bAcceptFiles = false;
    bool m_bClosed = false;
};
