#pragma once

#include <memory>

#include "framework/qt/FrameWnd.h"
#include "framework/qt/StatusBar.h"
#include "framework/qt/ToolBar.h"
#include "model/reading/ReadProgress.h"

class CDaltrixDoc;
class CDaltrixView;
class CEditorChoice;
class CEditorLink;
class CFileFollower;
class CLayerCommands;
class CLayersPane;
class CPictureCommands;
class CProblemsPane;
class CStatusReadouts;
class QSettings;

// The main frame: the toolbar (open, a gap, zoom mode), docked along the top at
// start and free to move to any edge or float, the status bar with what it
// reads out of the map (see CStatusReadouts), and the problems pane docked
// below the map. It makes the parts that carry the commands and wires them to
// the document, the view and each other: the pictures of the map (see
// CPictureCommands), the link with the user's editor (see CEditorLink), the
// following of the shown file (see CFileFollower). The document's reads report
// their progress to the frame (see CReadFeedback).
class CMainFrame : public CFrameWnd, public CReadProgress {
    Q_OBJECT
public:
    // The profile keeps the reference layers of each file.
    CMainFrame(CEditorChoice& editorChoice, QSettings* profile);
    ~CMainFrame() override;

    CDaltrixView* GetActiveView() const;
    CDaltrixDoc* GetActiveDocument() const;
    CStatusBar& GetStatusBar() { return m_statusBar; }
    CToolBar& GetToolBar() { return m_toolBar; }
    CStatusReadouts& GetStatusReadouts() const { return *m_readouts; }
    CPictureCommands& GetPictureCommands() const { return *m_pictureCommands; }
    CEditorLink& GetEditorLink() const { return *m_editorLink; }
    CProblemsPane* GetProblemsPane() const { return m_problemsPane; }
    CFileFollower& GetFileFollower() const { return *m_follower; }
    CLayerCommands& GetLayerCommands() const { return *m_layerCommands; }
    CLayersPane* GetLayersPane() const { return m_layersPane; }

    void OnReadStarted() override { BeginRead(); }
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override { ContinueRead(bytesRead, fileSize); }
    void OnReadEnded() override { EndRead(); }

    // The caption names the shown file, and the follower follows it.
    void OnUpdateFrameTitle() override;

protected:
    int OnCreate(CCreateContext* context) override;

private:
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    CEditorChoice& m_editorChoice;
    QSettings* m_profile;
    std::unique_ptr<CStatusReadouts> m_readouts;
    std::unique_ptr<CPictureCommands> m_pictureCommands;
    std::unique_ptr<CEditorLink> m_editorLink;
    CFileFollower* m_follower = nullptr;
    CProblemsPane* m_problemsPane = nullptr;
    CLayersPane* m_layersPane = nullptr;
    std::unique_ptr<CLayerCommands> m_layerCommands;
};
