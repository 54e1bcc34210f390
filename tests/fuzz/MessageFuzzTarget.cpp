// Feeds arbitrary bytes to the language server's message reader, cut into
// pieces where the input says, and every message it gives to the server.
// Besides crashes it checks that the reader holds no more than its bounds allow
// and that every frame the server sends is whole JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lsp/LanguageServer.h"
#include "lsp/MessageFraming.h"
#include "lsp/ProtocolValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CLanguageServer server(
        [](const nlohmann::json& message) {
            if (nlohmann::json::parse(SentText(message), nullptr, false).is_discarded())
                std::abort();
        },
        [](const std::vector<std::string>&) { return true; }, std::chrono::milliseconds(0));
    CMessageReader reader;
    // The first byte sets the size of the pieces, as reads of a pipe cut them.
    const std::size_t piece = bytes.empty() ? 1 : static_cast<unsigned char>(bytes.front()) % 64 + 1;
    const auto now = CLanguageServer::Clock::now();
    while (!bytes.empty() && !server.ExitRequested()) {
        reader.Feed(bytes.substr(0, piece));
        bytes.remove_prefix(std::min(piece, bytes.size()));
        while (const auto message = reader.Next()) {
            server.Receive(*message, now);
            server.CheckDue(now);
        }
        if (reader.Held() > CMessageReader::kMaxBody + CMessageReader::kMaxHeader + piece)
            std::abort();
    }
    return 0;
}
