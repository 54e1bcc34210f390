#pragma once

#include <string>

// While it lives, GDAL's errors on this thread go to it instead of to the
// standard error stream; the first failure's text is kept as the reason.
class CGdalErrorCatcher {
public:
    CGdalErrorCatcher();
    ~CGdalErrorCatcher();
    CGdalErrorCatcher(const CGdalErrorCatcher&) = delete;
    CGdalErrorCatcher& operator=(const CGdalErrorCatcher&) = delete;

    // GDAL's text of the first failure, empty when it gave none.
    const std::string& Text() const { return m_reason; }
    bool Failed() const { return !m_reason.empty(); }

private:
    std::string m_reason;
};
