/*
 * Gathers characters in a fixed buffer that goes to the device when it is full, when the stream is
 * flushed and when the buffer object ends.
 */
#include "export/DeviceStreamBuffer.h"

DeviceStreamBuffer::DeviceStreamBuffer(QIODevice& device) : m_device(device)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DeviceStreamBuffer::~DeviceStreamBuffer()
{
    WritePending();
}

DeviceStreamBuffer::int_type DeviceStreamBuffer::overflow(int_type ch)
{
    if (!WritePending())
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int DeviceStreamBuffer::sync()
{
    return WritePending() ? 0 : -1;
}

bool DeviceStreamBuffer::WritePending()
{
    const qint64 pending = pptr() - pbase();
    const bool written = pending == 0 || m_device.write(pbase(), pending) == pending;
    // Emptied after a short write too: those bytes are dropped, not sent twice, and only the
    // result tells of it.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return written;
}

bool WriteThroughStream(QIODevice& device, const std::function<void(std::ostream&)>& write)
{
    DeviceStreamBuffer buffer(device);
    std::ostream out(&buffer);
    write(out);
    // Flushed before the state is read, since the destructor's own write has no way to report
    // failure.
    out.flush();
    return out.good();
}
