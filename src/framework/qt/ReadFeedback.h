#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <optional>

class CFrameWnd;

// How often a read shows its progress.
struct CReadTimings {
    // Often enough that an open shows what it has read at least four times a
    // second, seldom enough that repainting a part of a huge file costs the read
    // little.
    qint64 repaintMilliseconds = 200;
    // A read shorter than this shows only the wait cursor.
    qint64 progressTextMilliseconds = 500;
};

// What the frame shows of a read of the document's file, whoever started it,
// from its start to its end, with a progress report between lines. Meanwhile
// the pointer shows the wait cursor, and past CReadTimings::progressTextMilliseconds
// pane 0 tells how far the read has come. Window events go on, but user input
// waits until the read is over: nothing starts another read inside it. During
// an open, every CReadTimings::repaintMilliseconds the view repaints what has
// been read; the first of these repaints places the map as the view's initial
// update does, so that the part read shows where the whole file will, and the
// rest only repaint.
class CReadFeedback {
public:
    explicit CReadFeedback(CFrameWnd& frame) : m_frame(frame) {}

    // The template opens a file between these two: the document opens the file
    // and reads it. A hidden window that is to be shown shows as soon as the read
    // begins, so that a file that cannot be opened shows no window.
    void BeginOpen(bool makeVisible);
    void EndOpen();

    void BeginRead();
    void ContinueRead(std::uint64_t bytesRead, std::uint64_t fileSize);
    // The frame's ReadEnded follows through the event loop.
    void EndRead();
    bool IsReading() const { return m_read != Read::kNone; }
    void SetTimings(const CReadTimings& timings) { m_timings = timings; }

private:
    enum class Open { kNone, kShowWhenReadBegins, kOpening };
    enum class Read { kNone, kQuiet, kProgressShown };

    void RepaintWhatHasBeenRead();

    CFrameWnd& m_frame;
    CReadTimings m_timings;
    Open m_open = Open::kNone;
    Read m_read = Read::kNone;
    QElapsedTimer m_readTime;
    // When the view last repainted in this read; none before the first repaint,
    // which places the map.
    std::optional<qint64> m_lastRepaint;
};
