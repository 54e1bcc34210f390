// Input no client should send: each is answered with a JSON-RPC error where
// one is due, and the server goes on answering.
#include <gtest/gtest.h>
#include <string>

#include "lsp/MessageFraming.h"
#include "tests/lsp/LspClient.h"

namespace {

using json = nlohmann::json;

// The error the server answers an unnumbered fault with.
int NextFaultCode(LspClient& client)
{
    return client.WaitFor([](const json& m) { return m.contains("error") && m["id"].is_null(); })["error"]["code"];
}

TEST(ServerBadInput, RequestsBeforeInitializeAreRefusedAndNotificationsDropped)
{
    LspClient client;
    EXPECT_EQ(client.Request("textDocument/documentSymbol")["error"]["code"], -32002);
    client.Open("file:///a.txt", "DrwaTo 1 1 1\n");
    client.Initialize();
    // The text opened before initialize is not known, so nothing is published.
    client.Result("shutdown");
    EXPECT_EQ(client.Untaken(), std::vector<json>());
    EXPECT_EQ(client.Request("initialize")["error"]["code"], -32600);
}

TEST(ServerBadInput, MalformedMessagesAreAnsweredAndTheStreamGoesOn)
{
    LspClient client;
    client.Initialize();
    const std::string faults[] = {
        "Content-Length: 5\r\n\r\n{nope",
        "Content-Length: 2\r\n\r\n[]",
        "Content-Length: 4\r\n\r\nnull",
        "Content-Length: 1000001\r\n\r\n" + std::string(1000001, '['),
        "Content-Length: twelve\r\n\r\n{}",
        "Content-Type: text/plain\r\n\r\n{}",
        "no header at all\r\n\r\n",
        LspClient::Framed({{"jsonrpc", "2.0"}, {"id", {1, 2}}, {"method", "shutdown"}}),
    };
    for (const std::string& fault : faults) {
        client.SendRaw(fault);
        EXPECT_NE(NextFaultCode(client), 0) << fault.substr(0, 60);
        // The stream is read on: the next request is answered.
        EXPECT_EQ(client.Request("textDocument/nothing")["error"]["code"], -32601) << fault.substr(0, 60);
    }
}

TEST(ServerBadInput, ABodyBeyondTheBoundIsPassedOverUnread)
{
    LspClient client;
    client.Initialize();
    const std::size_t length = CMessageReader::kMaxBody + 10;
    client.SendRaw("Content-Length: " + std::to_string(length) + "\r\n\r\n");
    EXPECT_EQ(NextFaultCode(client), -32700);
    client.SendRaw(std::string(length, ' '));
    EXPECT_EQ(client.Request("textDocument/nothing")["error"]["code"], -32601);
    client.Result("shutdown");
    client.Notify("exit");
    EXPECT_EQ(client.WaitForExit(), 0);
}

TEST(ServerBadInput, UnknownNotificationsAndCancellationsAreIgnoredQuietly)
{
    LspClient client;
    client.Initialize();
    client.Notify("$/cancelRequest", {{"id", 7}});
    client.Notify("$/cancelRequest", {{"id", "nothing"}});
    client.Notify("$/setTrace", {{"value", "off"}});
    client.Notify("workspace/didChangeConfiguration", {{"settings", nullptr}});
    client.Notify("textDocument/didOpen", {{"textDocument", {{"uri", 7}, {"text", {1}}}}});
    client.Notify("textDocument/didChange", {{"textDocument", "x"}, {"contentChanges", 3}});
    // An answer to a request the server never sent is no request.
    client.SendRaw(LspClient::Framed({{"jsonrpc", "2.0"}, {"id", 99}, {"result", nullptr}}));
    client.Result("shutdown");
    EXPECT_EQ(client.Untaken(), std::vector<json>());
}

} // namespace
