/*
 * Reads the shown file again on a change or on request, and tells the outcome as the frame's idle
 * message. OnDocumentChanged aims the watcher at the new file; the watcher's signal and the
 * command both lead to OnReload. During a read that only sets m_reloadPending, and the frame's
 * ReadEnded signal then makes the read still owed.
 */
#include "app/frame/FileFollower.h"

#include <utility>

#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/Resources.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"

CFileFollower::CFileFollower(CDaltrixDoc& doc, CFrameWnd& frame)
    : QObject(&frame), m_doc(doc), m_frame(frame), m_watcher(kQuietMilliseconds, this)
{
    connect(&m_watcher, &CFileWatcher::Changed, this, &CFileFollower::OnReload);
    connect(&m_frame, &CFrameWnd::ReadEnded, this, &CFileFollower::OnReadEnded);
}

void CFileFollower::OnDocumentChanged()
{
    m_reloadPending = false;
    // The stamp is the document's own rather than one taken from the disk now, so that a change
    // made since the read can still be noticed.
    if (m_doc.GetPathName().empty())
        m_watcher.Stop();
    else
        m_watcher.Watch(m_doc.GetPathName(), m_doc.GetFileStamp());
    m_frame.SetIdleMessage(ContentsNotice());
    emit ContentsRead(true);
}

void CFileFollower::OnReload()
{
    // Several changes during one read set the same flag and so lead to a single further read.
    if (m_frame.IsReading()) {
        m_reloadPending = true;
        return;
    }
    if (m_doc.Reload()) {
        m_watcher.SetKnown(m_doc.GetFileStamp());
        m_frame.SetIdleMessage(ContentsNotice());
        emit ContentsRead(false);
        return;
    }
    // What made the read fail is known now; a later change of it counts.
    m_watcher.SetKnown(StampOfFile(m_doc.GetPathName()));
    // Comparing with std::errc goes through the error's category, so a platform's own code for a
    // missing file matches too.
    const std::error_code& error = m_doc.GetOpenError();
    const CResources& resources = m_frame.GetResources();
    m_frame.SetIdleMessage(error == std::errc::no_such_file_or_directory
                               ? resources.LoadString(IDS_FILE_GONE)
                               : resources.LoadString(IDS_RELOAD_FAILED).arg(QString::fromLocal8Bit(error.message())));
}

void CFileFollower::OnUpdateReload(CCmdUI* cmdUI)
{
    cmdUI->Enable(!m_doc.GetPathName().empty());
}

// The read that ended may have been the open of another file, which then follows
// that file afresh and owes no read.
void CFileFollower::OnReadEnded()
{
    // The flag is cleared before the read starts: a change during that read can set it again, and
    // clearing it afterwards would lose that request.
    if (std::exchange(m_reloadPending, false))
        OnReload();
}

QString CFileFollower::ContentsNotice() const
{
    if (m_doc.GetPathName().empty())
        return {};
    // This comes before the count of problems: a file with no objects and three problems is told
    // as having nothing to draw.
    if (m_doc.GetObjects().empty())
        return m_frame.GetResources().LoadString(IDS_NOTHING_TO_DRAW);
    if (m_doc.GetProblems().IsEmpty())
        return {};
    return m_frame.GetResources()
        .LoadString(IDS_PROBLEM_COUNT)
        .arg(static_cast<qulonglong>(m_doc.GetProblems().Count()));
}
