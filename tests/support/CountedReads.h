#pragma once

#include <algorithm>
#include <functional>

#include "model/document/DaltrixDoc.h"
#include "model/reading/ReadProgress.h"

// Stands between a document and the progress it reports to (the main frame),
// passing every report on, and counts the document's reads: how many began, how
// many run now and how many ran at once at most. Something may be done at every
// progress report, in the middle of a read.
class CountedReads : public CReadProgress {
public:
    CountedReads(CDaltrixDoc& doc, CReadProgress& progress, int linesPerReport = kLinesPerReport)
        : m_doc(doc), m_progress(progress)
    {
        m_doc.SetReadProgress(this, linesPerReport);
    }
    CountedReads(const CountedReads&) = delete;
    CountedReads& operator=(const CountedReads&) = delete;
    ~CountedReads() override { m_doc.SetReadProgress(&m_progress); }

    void OnReadStarted() override
    {
        ++started;
        deepest = std::max(deepest, ++running);
        m_progress.OnReadStarted();
    }
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override
    {
        m_progress.OnReadProgress(bytesRead, fileSize);
        if (duringRead)
            duringRead();
    }
    void OnReadEnded() override
    {
        --running;
        m_progress.OnReadEnded();
    }

    int started = 0;
    int running = 0;
    int deepest = 0;
    std::function<void()> duringRead;

private:
    CDaltrixDoc& m_doc;
    CReadProgress& m_progress;
};
