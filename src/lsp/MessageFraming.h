#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The base protocol's frames: a header of "Name: value" lines ended by an empty
// line, its Content-Length giving the bytes of the JSON body that follows.

// The body in its frame.
std::string Frame(std::string_view body);

// Takes the bytes of the input as they come and gives the bodies of the frames
// in them. A frame whose header is malformed or whose length is missing or
// beyond the bound is told as a fault and skipped to the next line that starts
// a header, so that the stream goes on; no more than the bound is ever held.
class CMessageReader {
public:
    static constexpr std::size_t kMaxBody = std::size_t{64} << 20;
    static constexpr std::size_t kMaxHeader = 4096;

    struct Message {
        std::string body;
        // Why the frame is not read: empty for a body.
        std::string fault;
    };

    void Feed(std::string_view bytes);
    // The next whole frame fed, or nothing until more bytes come.
    std::optional<Message> Next();
    // Bytes held for a frame not yet whole.
    std::size_t Held() const { return m_buffer.size() - m_start; }

private:
    // Drops what comes before the next header, from the byte from on, after a fault.
    void Resynchronise(std::size_t from);
    std::optional<Message> Fault(std::string why);

    std::string m_buffer;
    std::size_t m_start = 0;
    // The body of the header just read: its length, once the header is whole.
    std::optional<std::size_t> m_bodyLength;
    // Bytes of a body beyond the bound, still to be passed over.
    std::size_t m_skipping = 0;
    // After a fault, no next header has come yet.
    bool m_lost = false;
};
