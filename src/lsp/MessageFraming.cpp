/*
 * Cuts a byte stream into messages that each follow a Content-Length header, and frames outgoing
 * bodies the same way. Bytes are appended to one buffer as they arrive, in pieces of any size, and
 * m_start marks how far it has been read. One feed may complete several messages, so the caller
 * has to ask for the next until none comes. A faulty frame gives a message that holds just the
 * reason, and reading picks up at a later header instead of ending.
 */
#include "lsp/MessageFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLengthName = "content-length";

bool SameWordIgnoringCase(std::string_view a, std::string_view b)
{
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The Content-Length of the header, or why there is none.
std::optional<std::size_t> ContentLength(std::string_view header, std::string& fault)
{
    std::optional<std::size_t> length;
    while (!header.empty()) {
        const std::size_t end = header.find("\r\n");
        const std::string_view line = header.substr(0, end);
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            fault = "a header line without a colon";
            return std::nullopt;
        }
        if (!SameWordIgnoringCase(Trimmed(line.substr(0, colon)), kLengthName))
            continue;
        const std::string_view value = Trimmed(line.substr(colon + 1));
        std::size_t number = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number has to fill the value: "12x" is refused, as is one too large for std::size_t.
        // If the header names the length twice, the last one counts.
        if (value.empty() || error != std::errc() || rest != value.data() + value.size()) {
            fault = "a Content-Length that is not a number";
            return std::nullopt;
        }
        length = number;
    }
    if (!length)
        fault = "a header without Content-Length";
    return length;
}

} // namespace

std::string Frame(std::string_view body)
{
    std::string frame = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    frame += body;
    return frame;
}

void CMessageReader::Feed(std::string_view bytes)
{
    if (m_skipping > 0) {
        const std::size_t skipped = std::min(m_skipping, bytes.size());
        m_skipping -= skipped;
        bytes.remove_prefix(skipped);
    }
    // What is read is dropped from the front only now and then, so that many
    // small frames cost no copy each.
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        // At 600 bytes read of 1000, only the 400 unread ones are moved.
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
}

std::optional<CMessageReader::Message> CMessageReader::Fault(std::string why)
{
    m_bodyLength.reset();
    // The search starts at 1 so that a faulty header's own name at 0 is not found again, which
    // would give the same fault without end.
    Resynchronise(1);
    return Message{{}, std::move(why)};
}

void CMessageReader::Resynchronise(std::size_t from)
{
    // The next frame begins where a header's length is named again; until it
    // comes, only a tail that may hold the start of the name is kept.
    constexpr std::string_view kName = "Content-Length";
    const std::string_view held = std::string_view(m_buffer).substr(m_start);
    const std::size_t next = held.find(kName, from);
    m_lost = next == std::string_view::npos;
    if (!m_lost) {
        m_start += next;
        return;
    }
    // The name has 14 bytes, so at most the last 13 are kept: a feed that ends in "Content-Len"
    // can be completed by the next one.
    m_buffer.erase(0, m_buffer.size() - std::min(held.size(), kName.size() - 1));
    m_start = 0;
}

std::optional<CMessageReader::Message> CMessageReader::Next()
{
    if (m_skipping > 0)
        return std::nullopt;
    // The search starts at 0 here, as the kept tail may now begin the name.
    if (m_lost)
        Resynchronise(0);
    if (m_lost)
        return std::nullopt;
    // A length already set means that an earlier call used up the header and only the body is
    // awaited.
    if (!m_bodyLength) {
        const std::string_view held = std::string_view(m_buffer).substr(m_start);
        const std::size_t end = held.find(kHeaderEnd);
        if (end == std::string_view::npos) {
            if (held.size() > kMaxHeader)
                return Fault("a header longer than " + std::to_string(kMaxHeader) + " bytes");
            return std::nullopt;
        }
        std::string fault;
        const std::optional<std::size_t> length = ContentLength(held.substr(0, end), fault);
        if (!length)
            return Fault(fault);
        m_start += end + kHeaderEnd.size();
        if (*length > kMaxBody) {
            // The body is passed over as it comes, never held.
            const std::size_t here = std::min(*length, m_buffer.size() - m_start);
            // With 1000 bytes of the body held, the rest is left for Feed to drop, and Next gives
            // nothing more until it has passed.
            m_skipping = *length - here;
            m_start += here;
            return Message{
                {}, "a body of " + std::to_string(*length) + " bytes, beyond the bound of " + std::to_string(kMaxBody)};
        }
        m_bodyLength = length;
    }
    if (m_buffer.size() - m_start < *m_bodyLength)
        return std::nullopt;
    Message message{m_buffer.substr(m_start, *m_bodyLength), {}};
    m_start += *m_bodyLength;
    m_bodyLength.reset();
    return message;
}
