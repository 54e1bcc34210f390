// The outline, the folds, the point numbers' definitions and references and
// the inlay hints, asked for as an editor asks.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/lsp/LspClient.h"

namespace {

using json = nlohmann::json;
constexpr const char* kUri = "file:///home/author/blocks.txt";
// Line numbers from 0, as the protocol counts them, on the right.
constexpr const char* kText = "RefPoint N35d40m12.3s E139d45m0s 0 1\n" // 0
                              "Points 1\n" // 1
                              "0 0 0\n" // 2: point 1
                              "10 0 0\n" // 3: point 2
                              "10 0 10\n" // 4: point 3
                              "/\n" // 5
                              "MoveToPt 1\n" // 6
                              "DrawToPt 3\n" // 7
                              "DrawToPt 4\n" // 8: no point 4
                              "3DPoly\n" // 9
                              "1 2\n" // 10
                              "3 /\n" // 11
                              "RefPoint N35d41m0s E139d46m0s 0 1\n" // 12
                              "Points 0\n" // 13
                              "5 5 5\n" // 14: point 0
                              "/\n" // 15
                              "Points 0\n" // 16: replaces the table
                              "6 6 6\n" // 17: point 0
                              "7 7 7\n" // 18: point 1
                              "/\n" // 19
                              "MoveToPt 1\n" // 20
                              "MoveToPt 0\n"; // 21

// Builds the params of a request about one place in the document. A test may add further keys to
// the result, as the references test does with its context.
json At(int line, int character)
{
    return {{"textDocument", {{"uri", kUri}}}, {"position", {{"line", line}, {"character", character}}}};
}

json Lines(int first, int last)
{
    return {{"start", {{"line", first}, {"character", 0}}}, {"end", {{"line", last}, {"character", 0}}}};
}

class ServerNavigation : public testing::Test {
protected:
    // The handshake has to come before the document is opened, as the protocol demands. The
    // diagnostics are taken and dropped, since these tests look only at the answers to requests.
    void SetUp() override
    {
        const json capabilities = client.Initialize()["capabilities"];
        // The protocol lets a provider be an object of options too; here each has to be a plain
        // true.
        for (const char* provider : {"documentSymbolProvider", "foldingRangeProvider", "definitionProvider",
                                     "referencesProvider", "inlayHintProvider"})
            EXPECT_EQ(capabilities[provider], true) << provider;
        client.Open(kUri, kText);
        client.Diagnostics(kUri);
    }
    // The first line of each location.
    std::vector<int> LinesOf(const json& locations)
    {
        std::vector<int> lines;
        for (const json& location : locations) {
            EXPECT_EQ(location["uri"], kUri);
            lines.push_back(location["range"]["start"]["line"]);
        }
        return lines;
    }
    LspClient client;
};

TEST_F(ServerNavigation, TheOutlineHasOneSymbolPerRefPointBlockWithItsPointAndIndexBlocks)
{
    const json symbols = client.Result("textDocument/documentSymbol", {{"textDocument", {{"uri", kUri}}}});
    ASSERT_EQ(symbols.size(), 2u) << symbols.dump();
    EXPECT_EQ(symbols[0]["name"], "RefPoint N35d40m12.3s E139d45m0s 0 1");
    EXPECT_EQ(symbols[0]["detail"], "line 1");
    // The block runs to the last line before the next RefPoint and ends after the 3 characters of
    // that line's text, "3 /".
    EXPECT_EQ(symbols[0]["range"],
              json({{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 11}, {"character", 3}}}}));
    EXPECT_EQ(symbols[0]["selectionRange"]["end"], json({{"line", 0}, {"character", 36}}));
    std::vector<std::pair<std::string, int>> children;
    for (const json& symbol : symbols)
        for (const json& child : symbol["children"])
            children.emplace_back(child["name"], child["range"]["end"]["line"]);
    EXPECT_EQ(children,
              (std::vector<std::pair<std::string, int>>{
                  {"Points 1", 5}, {"3DPoly", 11}, {"Points 0", 15}, {"Points 0", 19}}));
    EXPECT_EQ(symbols[1]["detail"], "line 13");
    EXPECT_EQ(symbols[1]["range"]["end"]["line"], 21);

    std::vector<std::pair<int, int>> folds;
    for (const json& fold : client.Result("textDocument/foldingRange", {{"textDocument", {{"uri", kUri}}}}))
        folds.emplace_back(fold["startLine"], fold["endLine"]);
    EXPECT_EQ(folds, (std::vector<std::pair<int, int>>{{0, 11}, {1, 5}, {9, 11}, {12, 21}, {13, 15}, {16, 19}}));
}

TEST_F(ServerNavigation, DefinitionFollowsTheTableInForceInTheFilesOrder)
{
    struct Case {
        int line;
        int character;
        int pointLine; // -1: names no point
    };
    const Case cases[] = {
        {6, 9, 2},  {6, 10, 2},  {7, 9, 4},   {8, 9, -1}, {10, 0, 2}, {10, 2, 3},
        {11, 0, 4}, {20, 9, 18}, {21, 9, 17}, {6, 3, -1}, {2, 0, -1},
    };
    for (const Case& c : cases) {
        // The answer is one location or null, not a list, so a location is wrapped in an array for
        // LinesOf.
        const json location = client.Result("textDocument/definition", At(c.line, c.character));
        if (c.pointLine < 0)
            EXPECT_TRUE(location.is_null()) << c.line << ":" << c.character << " " << location.dump();
        else
            EXPECT_EQ(LinesOf(json::array({location})), std::vector<int>{c.pointLine}) << c.line << ":" << c.character;
    }
}

TEST_F(ServerNavigation, ReferencesAreTheNumbersThatNameThePointLine)
{
    json params = At(2, 1);
    params["context"] = {{"includeDeclaration", false}};
    EXPECT_EQ(LinesOf(client.Result("textDocument/references", params)), (std::vector<int>{6, 10}));
    params["context"]["includeDeclaration"] = true;
    EXPECT_EQ(LinesOf(client.Result("textDocument/references", params)), (std::vector<int>{2, 6, 10}));
    // The point 0 of the replaced table is named by nothing.
    EXPECT_EQ(LinesOf(client.Result("textDocument/references", At(14, 0))), std::vector<int>{});
    // With no context in the params, the declaration is left out: 21 alone, without 17.
    EXPECT_EQ(LinesOf(client.Result("textDocument/references", At(17, 2))), std::vector<int>{21});
}

TEST_F(ServerNavigation, InlayHintsNumberThePointLinesInTheRange)
{
    std::vector<std::pair<int, std::string>> hints;
    for (const json& hint :
         client.Result("textDocument/inlayHint", {{"textDocument", {{"uri", kUri}}}, {"range", Lines(3, 18)}}))
        hints.emplace_back(hint["position"]["line"], hint["label"]);
    EXPECT_EQ(hints,
              (std::vector<std::pair<int, std::string>>{{3, "2:"}, {4, "3:"}, {14, "0:"}, {17, "0:"}, {18, "1:"}}));
}

TEST(ServerNavigationLineEnds, CarriageReturnLineFeedsAndACtrlZReadAsTheReaderReadsThem)
{
    std::string text;
    for (const char* c = kText; *c; ++c)
        text += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    // What follows a Ctrl-Z is not read: it opens no block, and the last block
    // ends on the line before.
    text.insert(text.rfind("MoveToPt 0"), "\x1aRefPoint N1d0m0s E1d0m0s 0 1\r\n");
    LspClient client;
    client.Initialize();
    client.Open(kUri, text);
    std::vector<std::pair<int, int>> folds;
    for (const json& fold : client.Result("textDocument/foldingRange", {{"textDocument", {{"uri", kUri}}}}))
        folds.emplace_back(fold["startLine"], fold["endLine"]);
    EXPECT_EQ(folds, (std::vector<std::pair<int, int>>{{0, 11}, {1, 5}, {9, 11}, {12, 20}, {13, 15}, {16, 19}}));
    const json location = client.Result("textDocument/definition", At(20, 9));
    EXPECT_EQ(location["range"]["start"]["line"], 18) << location.dump();
}

TEST_F(ServerNavigation, ADocumentNotOpenHasNothingToShow)
{
    // The answers keep their kinds: an empty list for the outline, null for a definition.
    EXPECT_EQ(client.Result("textDocument/documentSymbol", {{"textDocument", {{"uri", "file:///other"}}}}),
              json::array());
    EXPECT_TRUE(client.Result("textDocument/definition", {{"textDocument", {{"uri", "file:///other"}}}}).is_null());
    EXPECT_EQ(client.Request("textDocument/definition", json::array())["result"], nullptr);
}

} // namespace
