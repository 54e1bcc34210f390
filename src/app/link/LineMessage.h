#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a daltrix given a line says to the windows that run, and what they answer:
// one line of ASCII text each way, ended by a line feed, on a connection of its
// own. A file's name is percent-encoded, so that any bytes travel as they are.
//
//   QUERY                   which file do you show?   WINDOW ACTIVE-TIME PATH|-
//   GO LINE PATH            show the editor's LINE    SHOWN | PAST-END LAST-LINE
//                           of PATH                   | NOT-SHOWN
//
// Anything else is answered MALFORMED, and a message longer than
// kLineMessageLimit TOO-LONG.
constexpr qsizetype kLineMessageLimit = 16384;

// A line number as a user or an editor writes it: digits only, from 1 to the
// largest int.
std::optional<int> ParseLineNumber(std::string_view text);

struct CLineRequest {
    enum Kind { Query, Go };
    Kind kind = Query;
    int line = 0;
    std::string path;
};

// The request of a message without its line feed; nothing when it is malformed.
std::optional<CLineRequest> ParseLineRequest(const QByteArray& message);
// The message of a request, line feed included.
QByteArray FormatLineRequest(const CLineRequest& request);

// A window's answer to QUERY: the file it shows (empty for none) and when it was
// last active, in nanoseconds of the system's monotonic clock, which every
// process shares.
struct CWindowState {
    std::int64_t activeTime = 0;
    std::string path;
};
std::optional<CWindowState> ParseWindowState(const QByteArray& message);
QByteArray FormatWindowState(const CWindowState& state);

// A window's answer to GO.
struct CLineReply {
    enum Kind { Shown, PastEnd, NotShown, Malformed, TooLong };
    Kind kind = Malformed;
    // The file's last line, as the editor counts, for PastEnd.
    int lastLine = 0;
};
std::optional<CLineReply> ParseLineReply(const QByteArray& message);
QByteArray FormatLineReply(const CLineReply& reply);

// The monotonic clock's time now, in nanoseconds.
std::int64_t MonotonicNanoseconds();
