#pragma once

#include <cstdint>

// Told how far a read of a file has come, so that a window can show it and keep
// painting while a large file is read.
class CReadProgress {
public:
    virtual ~CReadProgress() = default;
    virtual void OnReadStarted() = 0;
    // Called every few thousand lines.
    virtual void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) = 0;
    // Called once after every started read, however it ended.
    virtual void OnReadEnded() = 0;
};
