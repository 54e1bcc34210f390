#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "lsp/MessageFraming.h"
#include "lsp/Navigation.h"
#include "lsp/OpenDocument.h"
#include "lsp/TextPositions.h"

// The server's side of the protocol: it takes each message the client sends
// and sends its answers and notifications through the function given. Nothing
// here reads or writes a file or waits: the caller feeds the messages and
// asks for the checks that are due.
class CLanguageServer {
public:
    using Clock = std::chrono::steady_clock;
    using Send = std::function<void(const nlohmann::json&)>;
    // Starts a program with the arguments, the program's name first; false
    // when it does not start.
    using Start = std::function<bool(const std::vector<std::string>&)>;
    static constexpr std::chrono::milliseconds kQuietTime{150};
    // The command that shows a line in the running window.
    static constexpr const char* kShowOnMap = "daltrix.showOnMap";

    CLanguageServer(Send send, Start start, std::chrono::milliseconds quietTime = kQuietTime);

    // A frame as the message reader gives it, whole or at fault.
    void Receive(const CMessageReader::Message& message, Clock::time_point now = Clock::now());
    // When the next document is due to be checked, the changes to it having
    // come to rest; nothing when none waits.
    std::optional<Clock::time_point> NextCheck() const;
    // Sends the diagnostics of every document whose changes have rested for
    // the quiet time.
    void CheckDue(Clock::time_point now);

    bool ExitRequested() const { return m_exitRequested; }
    // 0 when the client asked for shutdown before exit, 1 otherwise.
    int ExitStatus() const { return m_shutdownRequested ? 0 : 1; }
    PositionEncoding Encoding() const { return m_encoding; }

private:
    using Handler = nlohmann::json (CLanguageServer::*)(const nlohmann::json& params);

    void Dispatch(const nlohmann::json& message, Clock::time_point now);
    void Answer(const std::string& method, const nlohmann::json& id, const nlohmann::json& params);
    void Notice(const std::string& method, const nlohmann::json& params, Clock::time_point now);
    void Respond(const nlohmann::json& id, nlohmann::json result);
    void RespondError(const nlohmann::json& id, int code, const std::string& message);
    // A request the server cannot carry out as asked: its error is the answer.
    struct Refusal {
        int code;
        std::string message;
    };
    void Notify(const char* method, nlohmann::json params);

    nlohmann::json Initialize(const nlohmann::json& params);
    nlohmann::json Shutdown(const nlohmann::json& params);
    nlohmann::json DocumentSymbol(const nlohmann::json& params);
    nlohmann::json FoldingRange(const nlohmann::json& params);
    nlohmann::json Definition(const nlohmann::json& params);
    nlohmann::json References(const nlohmann::json& params);
    nlohmann::json InlayHint(const nlohmann::json& params);
    nlohmann::json Hover(const nlohmann::json& params);
    nlohmann::json CodeAction(const nlohmann::json& params);
    nlohmann::json CodeLens(const nlohmann::json& params);
    nlohmann::json ExecuteCommand(const nlohmann::json& params);
    // The handler of each request after initialize.
    static const std::map<std::string, Handler>& Handlers();
    void DidOpen(const nlohmann::json& params, Clock::time_point now);
    void DidChange(const nlohmann::json& params, Clock::time_point now);
    void DidClose(const nlohmann::json& params);
    void Publish(const std::string& uri, COpenDocument& document);

    DocumentView ViewOf(COpenDocument& document);
    // The byte of the params' position in the document.
    std::size_t OffsetOf(COpenDocument& document, const nlohmann::json& params);
    // The bytes of the params' range in the document.
    ByteSpan RangeOf(COpenDocument& document, const nlohmann::json& params);
    // The open document that the params' textDocument names; null for none.
    COpenDocument* DocumentOf(const nlohmann::json& params);

    Send m_send;
    Start m_start;
    std::chrono::milliseconds m_quietTime;
    PositionEncoding m_encoding = PositionEncoding::Utf16;
    bool m_initialized = false;
    bool m_shutdownRequested = false;
    bool m_exitRequested = false;
    std::map<std::string, COpenDocument> m_documents;
    // The documents changed and not yet checked, with the time of their last change.
    std::map<std::string, Clock::time_point> m_pending;
};
