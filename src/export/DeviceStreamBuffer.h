#pragma once

#include <QIODevice>
#include <array>
#include <functional>
#include <ostream>
#include <streambuf>

// Passes what a std::ostream writes on to a Qt device, in large blocks, so that
// the text writers, which know only std::ostream, can write to any output.
class DeviceStreamBuffer : public std::streambuf {
public:
    explicit DeviceStreamBuffer(QIODevice& device);
    ~DeviceStreamBuffer() override;

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool WritePending();

    QIODevice& m_device;
    std::array<char, 64 * 1024> m_buffer;
};

// Runs a writer that knows only std::ostream on the device; false when anything
// could not be written.
bool WriteThroughStream(QIODevice& device, const std::function<void(std::ostream&)>& write);
