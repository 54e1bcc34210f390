#pragma once

#include <QObject>

#include "framework/qt/FileWatcher.h"

class CCmdUI;
class CDaltrixDoc;
class CFrameWnd;

// Keeps the map in step with the file it shows. F5 reads the file again; while a
// file is shown it is watched, and read again once it has been quiet for a
// moment after a change. A read again keeps the placement, the mode and the
// selected block, found again by what it is (see CDaltrixDoc::Reload). A change during a read, whoever started it,
// leads to one more read after it, never to a read inside it. Pane 0 tells when
// the file is gone, when it could not be read again and why (the last drawing
// read stays on the map), when it holds nothing to draw, and how many problems
// the read found.
class CFileFollower : public QObject {
    Q_OBJECT
public:
    // Long enough for an editor to finish a save, short enough to feel at once.
    static constexpr int kQuietMilliseconds = 300;

    // A child of the frame, which it serves.
    CFileFollower(CDaltrixDoc& doc, CFrameWnd& frame);

    // The document shows another file, or none: that one is followed from now on.
    void OnDocumentChanged();
    // F5, and a change of the file: reads it again, or once the read under way
    // has ended.
    void OnReload();
    // F5 needs a file.
    void OnUpdateReload(CCmdUI* cmdUI);
    // How long the file is to be quiet after a change before it is read again.
    void SetQuietMilliseconds(int milliseconds) { m_watcher.SetQuietMilliseconds(milliseconds); }

signals:
    // The document holds what a read gave: of another file, or none, when
    // anotherFile is set; of the same file read again otherwise.
    void ContentsRead(bool anotherFile);

private:
    // Makes the read still owed, if any.
    void OnReadEnded();
    // The notice about the document's contents, or none.
    QString ContentsNotice() const;

    CDaltrixDoc& m_doc;
    CFrameWnd& m_frame;
    CFileWatcher m_watcher;
    bool m_reloadPending = false;
};
