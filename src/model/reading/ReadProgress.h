#pragma once

#include <cstdint>

// Told how far a read of a file has come, so that a window can show it and keep
// painting while a large file is read.
class CReadProgress {
public:
    // Often enough for a window to repaint several times a second, seldom enough
    // to cost nothing measurable.
    static constexpr int kLinesPerReport = 16384;

    virtual ~CReadProgress() = default;
    virtual void OnReadStarted() = 0;
    // Called every kLinesPerReport lines, unless the reader was told otherwise.
    virtual void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) = 0;
    // Called once after every started read, however it ended.
    virtual void OnReadEnded() = 0;
};
