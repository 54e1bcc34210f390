// daltrix-lsp: the language server of scenery files, over standard input and
// output. It reads the editor's texts as the window reads files and writes
// nothing but its messages; the one program it starts is daltrix, to show a
// line on the map.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "lsp/LanguageServer.h"
#include "lsp/MessageFraming.h"
#include "lsp/ProtocolValues.h"
#include "res/DaltrixVersion.h"
#include "tools/lsp/DetachedStart.h"

namespace {

constexpr const char* kUsage = "usage: daltrix-lsp [--quiet-time MILLISECONDS]\n"
                               "The language server of scenery files: it speaks the Language Server Protocol\n"
                               "over standard input and output. --quiet-time sets how long the editor's\n"
                               "changes must rest before the text is checked (150 by default).\n";

// Writes all the bytes; false when the client has gone.
bool WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int MillisecondsUntil(const std::optional<CLanguageServer::Clock::time_point>& when)
{
    if (!when)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*when - CLanguageServer::Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

} // namespace

int main(int argc, char** argv)
{
    std::chrono::milliseconds quietTime = CLanguageServer::kQuietTime;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::printf("daltrix-lsp %s\n", DALTRIX_VERSION);
            return 0;
        }
        if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        int milliseconds = -1;
        if (argument == "--quiet-time" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), milliseconds);
            if (error != std::errc() || end != value.data() + value.size())
                milliseconds = -1;
        }
        if (milliseconds < 0) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        quietTime = std::chrono::milliseconds(milliseconds);
    }
    // A client that has gone is seen as a failed write, not as a signal; the
    // windows started to show a line are never waited for.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGCHLD, SIG_IGN);

    bool clientGone = false;
    CLanguageServer server(
        [&](const nlohmann::json& message) {
            if (!clientGone && !WriteAll(Frame(SentText(message))))
                clientGone = true;
        },
        StartDetached, quietTime);
    CMessageReader reader;
    char buffer[1 << 16];
    while (!server.ExitRequested() && !clientGone) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, MillisecondsUntil(server.NextCheck()));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (count < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            // The client has gone without exit: the editor has ended.
            if (count <= 0)
                break;
            reader.Feed({buffer, static_cast<std::size_t>(count)});
            while (!server.ExitRequested()) {
                const auto message = reader.Next();
                if (!message)
                    break;
                server.Receive(*message);
                server.CheckDue(CLanguageServer::Clock::now());
            }
        } else {
            server.CheckDue(CLanguageServer::Clock::now());
        }
    }
    return server.ExitStatus();
}
