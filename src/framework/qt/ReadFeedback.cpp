/*
 * Turns the stages of a read into a wait cursor, progress text and repaints of the view.
 * BeginRead, ContinueRead and EndRead go in that order, between BeginOpen and EndOpen when a file
 * is being opened.
 */
#include "framework/qt/ReadFeedback.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/View.h"

void CReadFeedback::BeginOpen(bool makeVisible)
{
    m_open = makeVisible ? Open::kShowWhenReadBegins : Open::kOpening;
}

void CReadFeedback::EndOpen()
{
    m_open = Open::kNone;
}

void CReadFeedback::BeginRead()
{
    m_read = Read::kQuiet;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_readTime.start();
    m_lastRepaint.reset();
    // The state moves on first, so a second read within the same open does not activate the frame
    // again.
    if (m_open == Open::kShowWhenReadBegins) {
        m_open = Open::kOpening;
        m_frame.ActivateFrame();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void CReadFeedback::ContinueRead(std::uint64_t bytesRead, std::uint64_t fileSize)
{
    // The size test avoids a division by zero; 300 of 1200 bytes show as 25.
    if (m_readTime.elapsed() >= m_timings.progressTextMilliseconds && fileSize > 0) {
        m_frame.SetMessageText(m_frame.GetResources().LoadString(IDS_READ_PROGRESS).arg(bytesRead * 100 / fileSize));
        m_read = Read::kProgressShown;
    }
    // Only an open reads into the shown document; any other read leaves the map
    // as it is until the read is over.
    if (m_open != Open::kNone && m_readTime.elapsed() - m_lastRepaint.value_or(0) >= m_timings.repaintMilliseconds)
        RepaintWhatHasBeenRead();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CReadFeedback::RepaintWhatHasBeenRead()
{
    // Asked before the time is set, or the first repaint would pass for a later one.
    const bool placed = m_lastRepaint.has_value();
    m_lastRepaint = m_readTime.elapsed();
    if (placed)
        m_frame.GetActiveView()->OnUpdate(nullptr, 0);
    else
        m_frame.GetActiveView()->OnInitialUpdate();
}

void CReadFeedback::EndRead()
{
    if (m_read == Read::kProgressShown)
        m_frame.SetMessageText({});
    QGuiApplication::restoreOverrideCursor();
    m_read = Read::kNone;
    // Queued, so ReadEnded runs from the event loop, after this call has cleared the reading
    // state.
    QMetaObject::invokeMethod(&m_frame, &CFrameWnd::ReadEnded, Qt::QueuedConnection);
}
