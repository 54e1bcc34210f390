// daltrix-lsp as an editor meets it: a child process spoken to over pipes.
#include <gtest/gtest.h>
#include <string>

#include "tests/lsp/LspClient.h"

namespace {

using json = nlohmann::json;
constexpr const char* kUri = "file:///home/author/scenery.txt";
constexpr const char* kText = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrwaTo 1 2 3\nDrawTo x 1 1\n";

TEST(ServerLifecycle, InitializeTellsTheCapabilitiesAndExitAfterShutdownEndsWithZero)
{
    LspClient client;
    const json result = client.Initialize();
    EXPECT_EQ(result["capabilities"]["positionEncoding"], "utf-16");
    EXPECT_EQ(result["capabilities"]["textDocumentSync"]["change"], 2);
    EXPECT_EQ(result["capabilities"]["textDocumentSync"]["openClose"], true);
    EXPECT_EQ(result["serverInfo"]["name"], "daltrix-lsp");
    // The id is 2 because Initialize sent the first request. A result of null is still a result
    // and has to be in the answer.
    EXPECT_EQ(client.Request("shutdown"), json({{"jsonrpc", "2.0"}, {"id", 2}, {"result", nullptr}}));
    client.Notify("exit");
    EXPECT_EQ(client.WaitForExit(), 0);
}

TEST(ServerLifecycle, ExitWithoutShutdownOrAVanishedClientEndsWithOne)
{
    // Each ending needs a client of its own, as a process can exit only once.
    LspClient exitAtOnce;
    exitAtOnce.Initialize();
    exitAtOnce.Notify("exit");
    EXPECT_EQ(exitAtOnce.WaitForExit(), 1);

    LspClient vanishing;
    vanishing.Initialize();
    vanishing.Open(kUri, kText);
    vanishing.CloseInput();
    EXPECT_EQ(vanishing.WaitForExit(), 1);

    // A frame cut short by the end of the input is no message and no hang.
    LspClient cutShort;
    // The header promises 100 bytes and only 10 follow, so the body is still incomplete when the
    // input closes.
    cutShort.SendRaw("Content-Length: 100\r\n\r\n{\"jsonrpc\"");
    cutShort.CloseInput();
    EXPECT_EQ(cutShort.WaitForExit(), 1);
}

TEST(ServerLifecycle, RequestsAfterShutdownAreRefused)
{
    LspClient client;
    client.Initialize();
    client.Result("shutdown");
    // -32600 is JSON-RPC's Invalid Request. The refusal does not spoil the orderly end: the exit
    // that follows still gives 0.
    EXPECT_EQ(client.Request("textDocument/hover")["error"]["code"], -32600);
    client.Notify("exit");
    EXPECT_EQ(client.WaitForExit(), 0);
}

} // namespace
