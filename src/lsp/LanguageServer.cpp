/*
 * Answers a language client's JSON-RPC messages and sends it diagnostics once edits have settled.
 * A received frame is parsed, told apart as request or notification, and passed on; requests go
 * through checks of the server's state and then a table of handlers, which return a result or
 * throw a refusal. Open, change and close notifications keep the documents and the pending checks
 * in step. The caller has to drive the clock: it asks when the next check is due and then calls
 * for the due checks, since receiving a message publishes no new problems by itself.
 */
#include "lsp/LanguageServer.h"

#include <algorithm>
#include <limits>

#include "lsp/Diagnostics.h"
#include "lsp/FileUri.h"
#include "lsp/Hover.h"
#include "lsp/Navigation.h"
#include "lsp/ProtocolValues.h"
#include "lsp/QuickFixes.h"

namespace {

constexpr int kIncrementalSync = 2;

// Gives a shared null for a missing member or for a value that is no object, so lookups can be
// nested without a check at each step: Member(Member(params, "textDocument"), "uri") is null when
// either name is missing. Otherwise the result refers into the object given, which has to outlive
// it.
const nlohmann::json& Member(const nlohmann::json& object, const char* name)
{
    static const nlohmann::json kNone;
    if (!object.is_object())
        return kNone;
    const auto found = object.find(name);
    return found == object.end() ? kNone : *found;
}

std::string UriOf(const nlohmann::json& params)
{
    const nlohmann::json& uri = Member(Member(params, "textDocument"), "uri");
    return uri.is_string() ? uri.get<std::string>() : std::string();
}

// A missing version, or one that is not an integer, counts as 0.
int VersionOf(const nlohmann::json& params)
{
    const nlohmann::json& version = Member(Member(params, "textDocument"), "version");
    return version.is_number_integer() ? version.get<int>() : 0;
}

bool OffersUtf8(const nlohmann::json& params)
{
    const nlohmann::json& offered = Member(Member(Member(params, "capabilities"), "general"), "positionEncodings");
    return offered.is_array() && std::ranges::find(offered, nlohmann::json("utf-8")) != offered.end();
}

} // namespace

CLanguageServer::CLanguageServer(Send send, Start start, std::chrono::milliseconds quietTime)
    : m_send(std::move(send)), m_start(std::move(start)), m_quietTime(quietTime)
{
}

void CLanguageServer::Respond(const nlohmann::json& id, nlohmann::json result)
{
    m_send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void CLanguageServer::RespondError(const nlohmann::json& id, int code, const std::string& message)
{
    m_send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void CLanguageServer::Notify(const char* method, nlohmann::json params)
{
    m_send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

void CLanguageServer::Receive(const CMessageReader::Message& message, Clock::time_point now)
{
    // A faulty frame has no id that could be read, so its error goes out with a null id.
    if (!message.fault.empty()) {
        RespondError(nullptr, json_rpc::kParseError, "the frame is not read: " + message.fault);
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(message.body, nullptr, false);
    if (parsed.is_discarded()) {
        RespondError(nullptr, json_rpc::kParseError, "the message is not JSON");
        return;
    }
    Dispatch(parsed, now);
}

void CLanguageServer::Dispatch(const nlohmann::json& message, Clock::time_point now)
{
    const nlohmann::json& method = Member(message, "method");
    const nlohmann::json& id = Member(message, "id");
    // The key's presence decides, not its value: a method with "id": null counts as a request with
    // a bad id and gets an error, while one without the key is a notification and gets no answer.
    const bool hasId = message.is_object() && message.contains("id");
    if (!method.is_string()) {
        // An answer to a request of ours: the server sends none that wait.
        if (hasId && (message.contains("result") || message.contains("error")))
            return;
        RespondError(id.is_number_integer() || id.is_string() ? id : nullptr, json_rpc::kInvalidRequest,
                     "the message names no method");
        return;
    }
    if (hasId && !id.is_number_integer() && !id.is_string()) {
        RespondError(nullptr, json_rpc::kInvalidRequest, "the request's id is neither a number nor a string");
        return;
    }
    const nlohmann::json& params = Member(message, "params");
    // A JSON value of the wrong type can throw in a handler. For a request that becomes an
    // invalid-params error; a notification has no id to answer, so the exception just ends here.
    try {
        if (hasId)
            Answer(method.get<std::string>(), id, params);
        else
            Notice(method.get<std::string>(), params, now);
    } catch (const nlohmann::json::exception& error) {
        if (hasId)
            RespondError(id, json_rpc::kInvalidParams, error.what());
    }
}

// The order of the checks matters: initialize is the one request taken before the server is
// initialized, and a second one is refused. After shutdown m_initialized stays true, so a late
// initialize is refused as well.
void CLanguageServer::Answer(const std::string& method, const nlohmann::json& id, const nlohmann::json& params)
{
    if (method == "initialize") {
        if (m_initialized)
            RespondError(id, json_rpc::kInvalidRequest, "the server is initialized already");
        else
            Respond(id, Initialize(params));
        return;
    }
    if (!m_initialized) {
        RespondError(id, json_rpc::kServerNotInitialized, "the server is not initialized");
        return;
    }
    if (m_shutdownRequested) {
        RespondError(id, json_rpc::kInvalidRequest, "the server is shut down");
        return;
    }
    if (method == "shutdown") {
        Respond(id, Shutdown(params));
        return;
    }
    const auto& handlers = Handlers();
    const auto handler = handlers.find(method);
    if (handler == handlers.end()) {
        RespondError(id, json_rpc::kMethodNotFound, "no such method: " + method);
        return;
    }
    // Only refusals are caught here; JSON exceptions pass on to Dispatch.
    try {
        Respond(id, (this->*handler->second)(params));
    } catch (const Refusal& refusal) {
        RespondError(id, refusal.code, refusal.message);
    }
}

void CLanguageServer::Notice(const std::string& method, const nlohmann::json& params, Clock::time_point now)
{
    // Exit is obeyed in any state, even before initialize; the flag is left for the caller to act
    // on.
    if (method == "exit") {
        m_exitRequested = true;
        return;
    }
    // Notifications before initialize are dropped, as are those the server
    // does not know ($/cancelRequest among them: every request is answered
    // before the next message is read).
    if (!m_initialized || m_shutdownRequested)
        return;
    if (method == "textDocument/didOpen")
        DidOpen(params, now);
    else if (method == "textDocument/didChange")
        DidChange(params, now);
    else if (method == "textDocument/didClose")
        DidClose(params);
}

nlohmann::json CLanguageServer::Initialize(const nlohmann::json& params)
{
    m_initialized = true;
    // The encoding is settled here once, and the conversions between positions and bytes below use
    // it, so the reply has to name the same one. UTF-16 is the protocol's default, for a client
    // that does not offer UTF-8.
    m_encoding = OffersUtf8(params) ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
    nlohmann::json capabilities = {
        {"positionEncoding", m_encoding == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
        {"textDocumentSync", {{"openClose", true}, {"change", kIncrementalSync}}},
        {"documentSymbolProvider", true},
        {"foldingRangeProvider", true},
        {"definitionProvider", true},
        {"referencesProvider", true},
        {"inlayHintProvider", true},
        {"hoverProvider", true},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
        {"codeLensProvider", {{"resolveProvider", false}}},
        {"executeCommandProvider", {{"commands", {kShowOnMap}}}},
    };
    return {{"capabilities", std::move(capabilities)}, {"serverInfo", {{"name", "daltrix-lsp"}}}};
}

nlohmann::json CLanguageServer::Shutdown(const nlohmann::json&)
{
    m_shutdownRequested = true;
    // With no pending entries, later calls of CheckDue send nothing.
    m_pending.clear();
    return nullptr;
}

// A request needs an entry here to be answered and a capability named in Initialize for the client
// to know of it. The table is built on the first call and shared by all servers.
const std::map<std::string, CLanguageServer::Handler>& CLanguageServer::Handlers()
{
    static const std::map<std::string, Handler> handlers = {
        {"textDocument/documentSymbol", &CLanguageServer::DocumentSymbol},
        {"textDocument/foldingRange", &CLanguageServer::FoldingRange},
        {"textDocument/definition", &CLanguageServer::Definition},
        {"textDocument/references", &CLanguageServer::References},
        {"textDocument/inlayHint", &CLanguageServer::InlayHint},
        {"textDocument/hover", &CLanguageServer::Hover},
        {"textDocument/codeAction", &CLanguageServer::CodeAction},
        {"textDocument/codeLens", &CLanguageServer::CodeLens},
        {"workspace/executeCommand", &CLanguageServer::ExecuteCommand},
    };
    return handlers;
}

DocumentView CLanguageServer::ViewOf(COpenDocument& document)
{
    return {document.Text(), document.Positions(m_encoding), document.Structure()};
}

std::size_t CLanguageServer::OffsetOf(COpenDocument& document, const nlohmann::json& params)
{
    return document.Positions(m_encoding).OffsetOf(PositionFrom(Member(params, "position")));
}

ByteSpan CLanguageServer::RangeOf(COpenDocument& document, const nlohmann::json& params)
{
    const CTextPositions& positions = document.Positions(m_encoding);
    const nlohmann::json& range = Member(params, "range");
    return {positions.OffsetOf(PositionFrom(Member(range, "start"))),
            positions.OffsetOf(PositionFrom(Member(range, "end")))};
}

// A document that is not open gives an empty list, not an error.
nlohmann::json CLanguageServer::DocumentSymbol(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    return document ? DocumentSymbols(ViewOf(*document)) : nlohmann::json::array();
}

nlohmann::json CLanguageServer::FoldingRange(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    return document ? FoldingRanges(ViewOf(*document)) : nlohmann::json::array();
}

// The leading :: calls the free function, which the member of the same name would hide. A document
// that is not open gives null.
nlohmann::json CLanguageServer::Definition(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    return document ? ::Definition(ViewOf(*document), UriOf(params), OffsetOf(*document, params)) : nlohmann::json();
}

nlohmann::json CLanguageServer::References(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    if (!document)
        return nlohmann::json::array();
    // Only the JSON value true counts; a missing context or member compares unequal and leaves the
    // flag false.
    const bool declaration = Member(Member(params, "context"), "includeDeclaration") == true;
    return ::References(ViewOf(*document), UriOf(params), OffsetOf(*document, params), declaration);
}

nlohmann::json CLanguageServer::Hover(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    return document ? HoverAt(ViewOf(*document), OffsetOf(*document, params)) : nlohmann::json();
}

nlohmann::json CLanguageServer::CodeAction(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    if (!document)
        return nlohmann::json::array();
    const ByteSpan range = RangeOf(*document, params);
    return QuickFixes(document->Text(), document->Positions(m_encoding), document->Contents().GetProblems(),
                      UriOf(params), range.start, range.end);
}

// Puts one lens on each block's RefPoint line. Its arguments, the URI and the line from 0, are
// what ExecuteCommand gets back when the lens is used, so the two methods must agree on their
// order and types.
nlohmann::json CLanguageServer::CodeLens(const nlohmann::json& params)
{
    nlohmann::json lenses = nlohmann::json::array();
    COpenDocument* document = DocumentOf(params);
    if (!document)
        return lenses;
    const CTextPositions& positions = document->Positions(m_encoding);
    for (const RefPointBlock& block : document->Structure().blocks) {
        const TextPosition at = positions.PositionOf(block.refPointLine.start);
        lenses.push_back(
            {{"range", RangeJson(positions, block.refPointLine.start, block.refPointLine.end)},
             {"command",
              {{"title", "Show on the map"}, {"command", kShowOnMap}, {"arguments", {UriOf(params), at.line}}}}});
    }
    return lenses;
}

nlohmann::json CLanguageServer::ExecuteCommand(const nlohmann::json& params)
{
    const nlohmann::json& command = Member(params, "command");
    const nlohmann::json& arguments = Member(params, "arguments");
    if (command != kShowOnMap)
        throw Refusal{json_rpc::kInvalidParams, "no such command: " + command.dump()};
    if (!arguments.is_array() || arguments.size() != 2 || !arguments[0].is_string() || !arguments[1].is_number_integer()
        || arguments[1].get<long long>() < 0)
        throw Refusal{json_rpc::kInvalidParams, "show on the map takes a file URI and a line from 0"};
    const std::string uri = arguments[0].get<std::string>();
    const std::optional<std::string> path = PathOfFileUri(uri);
    if (!path)
        throw Refusal{json_rpc::kInvalidParams, "not a local file: " + uri};
    // The window counts lines as the reader does, a line feed ending one.
    long long line = arguments[1].get<long long>() + 1;
    const auto found = m_documents.find(uri);
    if (found != m_documents.end()) {
        COpenDocument& document = found->second;
        // The argument can exceed an int, so it is cut to the largest one before the cast.
        const int protocolLine = static_cast<int>(std::min<long long>(line - 1, std::numeric_limits<int>::max()));
        const std::size_t offset = document.Positions(m_encoding).OffsetOf({protocolLine, 0});
        line = std::count(document.Text().begin(), document.Text().begin() + static_cast<std::ptrdiff_t>(offset), '\n')
            + 1;
    }
    if (!m_start({"daltrix", "--line", std::to_string(line), "--", *path}))
        throw Refusal{json_rpc::kInternalError, "daltrix does not start: is it on PATH?"};
    return nullptr;
}

nlohmann::json CLanguageServer::InlayHint(const nlohmann::json& params)
{
    COpenDocument* document = DocumentOf(params);
    if (!document)
        return nlohmann::json::array();
    const ByteSpan range = RangeOf(*document, params);
    return InlayHints(ViewOf(*document), range.start, range.end);
}

void CLanguageServer::DidOpen(const nlohmann::json& params, Clock::time_point now)
{
    const std::string uri = UriOf(params);
    const nlohmann::json& text = Member(Member(params, "textDocument"), "text");
    if (uri.empty() || !text.is_string())
        return;
    m_documents.insert_or_assign(uri, COpenDocument(text.get<std::string>(), VersionOf(params)));
    // An opened text is checked at once: no burst of changes is on its way.
    m_pending[uri] = now - m_quietTime;
}

void CLanguageServer::DidChange(const nlohmann::json& params, Clock::time_point now)
{
    const std::string uri = UriOf(params);
    const auto found = m_documents.find(uri);
    const nlohmann::json& changes = Member(params, "contentChanges");
    if (found == m_documents.end() || !changes.is_array())
        return;
    COpenDocument& document = found->second;
    const int version = VersionOf(params);
    for (const nlohmann::json& change : changes) {
        const nlohmann::json& text = Member(change, "text");
        if (!text.is_string())
            continue;
        const nlohmann::json& range = Member(change, "range");
        // A change without a range carries the whole new text.
        if (range.is_null()) {
            document.Replace(text.get<std::string>(), version);
            continue;
        }
        // The changes apply in order and each range is measured in the text left by the one
        // before, so the positions have to be asked for anew each time.
        const CTextPositions& positions = document.Positions(m_encoding);
        const std::size_t start = positions.OffsetOf(PositionFrom(Member(range, "start")));
        const std::size_t end = positions.OffsetOf(PositionFrom(Member(range, "end")));
        // A range whose end lies before its start becomes an insertion at the start: 8 and 5 give
        // 8 and 8.
        document.Change(start, std::max(start, end), text.get_ref<const std::string&>(), version);
    }
    // Each change restarts the wait: with a quiet time of 150 ms, edits at 1000 and 1100 ms lead
    // to one check at 1250.
    m_pending[uri] = now;
}

void CLanguageServer::DidClose(const nlohmann::json& params)
{
    const std::string uri = UriOf(params);
    if (m_documents.erase(uri) == 0)
        return;
    // CheckDue looks up each pending URI with at(), which throws for a missing one, so an entry
    // must not outlive its document.
    m_pending.erase(uri);
    // The editor shows no problems of a text it has closed.
    Notify("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", nlohmann::json::array()}});
}

// The pointer refers into the map: it stays good while other documents come and go, and ends when
// this one is closed. A missing URI reads as the empty string, which DidOpen does not store.
COpenDocument* CLanguageServer::DocumentOf(const nlohmann::json& params)
{
    const auto found = m_documents.find(UriOf(params));
    return found == m_documents.end() ? nullptr : &found->second;
}

std::optional<CLanguageServer::Clock::time_point> CLanguageServer::NextCheck() const
{
    std::optional<Clock::time_point> next;
    for (const auto& [uri, changed] : m_pending)
        if (!next || changed + m_quietTime < *next)
            next = changed + m_quietTime;
    return next;
}

// An entry due exactly at now is taken, so it is enough to wait until the time NextCheck gives and
// pass that time here.
void CLanguageServer::CheckDue(Clock::time_point now)
{
    for (auto pending = m_pending.begin(); pending != m_pending.end();) {
        if (pending->second + m_quietTime > now) {
            ++pending;
            continue;
        }
        // The entry goes only after publishing, since its key is the URI in use; erase gives the
        // next entry, so the walk goes on.
        Publish(pending->first, m_documents.at(pending->first));
        pending = m_pending.erase(pending);
    }
}

void CLanguageServer::Publish(const std::string& uri, COpenDocument& document)
{
    const CTextPositions& positions = document.Positions(m_encoding);
    // The version tells the client which state of the text the problems belong to.
    Notify("textDocument/publishDiagnostics",
           {{"uri", uri},
            {"version", document.Version()},
            {"diagnostics", Diagnostics(document.Text(), positions, document.Contents().GetProblems())}});
}
