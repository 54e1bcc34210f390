// What the server tells of the word under the pointer.
#include <gtest/gtest.h>
#include <string>

#include "tests/lsp/LspClient.h"

namespace {

using json = nlohmann::json;
constexpr const char* kUri = "file:///home/author/hover.txt";
constexpr const char* kText = "RefPoint N35d75m12.3s E139d45m0s 0 1\n" // 0
                              "Points 1\n" // 1
                              "0 0 0\n" // 2: point 1
                              "10 -2.5 10.25\n" // 3: point 2
                              "/\n" // 4
                              "MoveToPt 2\n" // 5
                              "DrawToPt 7\n" // 6
                              "DrawTo 1 2 3\n" // 7
                              "RefPoint S1d0m0s W0d30m0s 0 1\n" // 8
                              "DrawToPt 1\n"; // 9

TEST(ServerHover, TellsAnglesPointsAndCommandWords)
{
    LspClient client;
    EXPECT_EQ(client.Initialize()["capabilities"]["hoverProvider"], true);
    client.Open(kUri, kText);
    struct Case {
        int line;
        int character;
        const char* text; // empty: nothing to tell
    };
    const Case cases[] = {
        {0, 9, "`N35d75m12.3s` reads as 36.253416666666666°, carried: `N36d15m12.300s`"},
        {0, 22, "`E139d45m0s` reads as 139.75°"},
        {8, 12, "`S1d0m0s` reads as -1°"},
        {8, 20, "`W0d30m0s` reads as -0.5°"},
        {5, 9, "point 2: line 4, east 10, up -2.5, north 10.25"},
        {6, 10, "no point 7: the point block of line 2 holds points 1 to 2"},
        {9, 9, "no point 1: no point block comes before it in this RefPoint block"},
        {7, 3,
         "`DrawTo east up north`\n\n- word 2, east: a whole number of the block's units (metres at scale 1)\n"
         "- word 3, up: a whole number of the block's units (metres at scale 1)\n"
         "- word 4, north: a whole number of the block's units (metres at scale 1)"},
        {1, 0, "`Points first-point`\n\n- word 2, first-point: a whole number: a point's number"},
        {7, 7, ""},
        {2, 0, ""},
        {0, 36, ""},
    };
    for (const Case& c : cases) {
        const json hover = client.Result(
            "textDocument/hover",
            {{"textDocument", {{"uri", kUri}}}, {"position", {{"line", c.line}, {"character", c.character}}}});
        // With nothing to tell, the result is null and has no contents to look into, so the
        // remaining checks are skipped.
        if (*c.text == '\0') {
            EXPECT_TRUE(hover.is_null()) << c.line << ":" << c.character << " " << hover.dump();
            continue;
        }
        EXPECT_EQ(hover["contents"]["kind"], "markdown");
        EXPECT_EQ(hover["contents"]["value"], c.text) << c.line << ":" << c.character;
        // The range tells the editor which word the text belongs to, and it must lie on the line
        // asked about.
        EXPECT_EQ(hover["range"]["start"]["line"], c.line);
    }
}

} // namespace
