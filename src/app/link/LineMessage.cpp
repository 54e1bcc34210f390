/*
 * Writes and reads the messages that pass between a client and a window. Each Format function adds
 * the line feed, and each Parse function expects it already cut off. Parsing splits at single
 * spaces and wants the exact number of words, so a message that is not just as the formatters
 * write it mostly ends as nothing rather than as a guess.
 */
#include "app/link/LineMessage.h"

#include <QList>
#include <charconv>
#include <chrono>

namespace {

const QByteArray kQuery = "QUERY";
const QByteArray kGo = "GO";
const QByteArray kWindow = "WINDOW";
const QByteArray kNoFile = "-";
const QByteArray kShown = "SHOWN";
const QByteArray kPastEnd = "PAST-END";
const QByteArray kNotShown = "NOT-SHOWN";
const QByteArray kMalformed = "MALFORMED";
const QByteArray kTooLong = "TOO-LONG";

// The view borrows the bytes, so the array must outlive it.
std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Digits only, as many as fit the type: no sign, no space.
template <class Number>
std::optional<Number> ParseDigits(std::string_view text)
{
    // from_chars would take a leading minus for a signed type, so the digits are checked first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for the type ends here: 2147483648 is no 32-bit int. Leading zeros pass,
    // so 007 is 7.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A percent-encoded name that is absolute once decoded; "-" is no file.
std::optional<std::string> ParsePath(const QByteArray& word)
{
    // For example %2Fmaps%2Fa%20b becomes /maps/a b. A NUL is refused because it would end the
    // name early in a C call.
    const QByteArray path = QByteArray::fromPercentEncoding(word);
    if (!path.startsWith('/') || path.contains('\0'))
        return std::nullopt;
    return path.toStdString();
}

QByteArray FormatPath(const std::string& path)
{
    // The encoding leaves no space or line feed, so the path stays one word of one line. An
    // absolute path begins with %2F and cannot be taken for the "-" of no file.
    return path.empty() ? kNoFile : QByteArray::fromStdString(path).toPercentEncoding();
}

} // namespace

std::optional<int> ParseLineNumber(std::string_view text)
{
    const auto line = ParseDigits<int>(text);
    if (!line || *line < 1)
        return std::nullopt;
    return line;
}

std::optional<CLineRequest> ParseLineRequest(const QByteArray& message)
{
    // Empty words count: two spaces after GO make four words, and the request is refused.
    const QList<QByteArray> words = message.split(' ');
    if (words.size() == 1 && words[0] == kQuery)
        return CLineRequest{CLineRequest::Query, 0, {}};
    if (words.size() != 3 || words[0] != kGo)
        return std::nullopt;
    const auto line = ParseLineNumber(View(words[1]));
    auto path = ParsePath(words[2]);
    if (!line || !path)
        return std::nullopt;
    return CLineRequest{CLineRequest::Go, *line, std::move(*path)};
}

QByteArray FormatLineRequest(const CLineRequest& request)
{
    if (request.kind == CLineRequest::Query)
        return kQuery + '\n';
    // A Go request needs a path: an empty one is written as "-", which ParseLineRequest refuses.
    return kGo + ' ' + QByteArray::number(request.line) + ' ' + FormatPath(request.path) + '\n';
}

std::optional<CWindowState> ParseWindowState(const QByteArray& message)
{
    const QList<QByteArray> words = message.split(' ');
    if (words.size() != 3 || words[0] != kWindow)
        return std::nullopt;
    const auto activeTime = ParseDigits<std::int64_t>(View(words[1]));
    if (!activeTime)
        return std::nullopt;
    // Tested before ParsePath, which would refuse "-" as a name that is not absolute.
    if (words[2] == kNoFile)
        return CWindowState{*activeTime, {}};
    auto path = ParsePath(words[2]);
    if (!path)
        return std::nullopt;
    return CWindowState{*activeTime, std::move(*path)};
}

QByteArray FormatWindowState(const CWindowState& state)
{
    return kWindow + ' ' + QByteArray::number(static_cast<qint64>(state.activeTime)) + ' ' + FormatPath(state.path)
        + '\n';
}

std::optional<CLineReply> ParseLineReply(const QByteArray& message)
{
    const QList<QByteArray> words = message.split(' ');
    // PAST-END 120 gives a last line of 120. Unlike a requested line, 0 is accepted here.
    if (words.size() == 2 && words[0] == kPastEnd) {
        const auto lastLine = ParseDigits<int>(View(words[1]));
        if (!lastLine)
            return std::nullopt;
        return CLineReply{CLineReply::PastEnd, *lastLine};
    }
    if (words.size() != 1)
        return std::nullopt;
    for (const auto& [word, kind] :
         {std::pair{kShown, CLineReply::Shown}, std::pair{kNotShown, CLineReply::NotShown},
          std::pair{kMalformed, CLineReply::Malformed}, std::pair{kTooLong, CLineReply::TooLong}}) {
        if (message == word)
            return CLineReply{kind, 0};
    }
    return std::nullopt;
}

QByteArray FormatLineReply(const CLineReply& reply)
{
    switch (reply.kind) {
    case CLineReply::Shown:
        return kShown + '\n';
    case CLineReply::PastEnd:
        return kPastEnd + ' ' + QByteArray::number(reply.lastLine) + '\n';
    case CLineReply::NotShown:
        return kNotShown + '\n';
    case CLineReply::TooLong:
        return kTooLong + '\n';
    case CLineReply::Malformed:
        break;
    }
    return kMalformed + '\n';
}

std::int64_t MonotonicNanoseconds()
{
    // The steady clock does not jump when the time of day is set, so the order in which windows
    // were active holds.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
