// What daltrix-lsp publishes for the editor's text: the read's own problems.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "model/reading/ReadInParts.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "model/scenery/SceneryContents.h"
#include "tests/lsp/LspClient.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SplitReading.h"

namespace {

using json = nlohmann::json;
constexpr const char* kUri = "file:///home/author/scenery.txt";

// Reads in binary so that carriage returns and stray bytes reach the server just as they stand in
// the file. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The diagnostic of the kind that starts at the character of the line.
bool HasDiagnostic(const json& diagnostics, const std::string& code, int line, int character)
{
    // The start is compared as a whole object, so line and character must both match. Both count
    // from 0, as the protocol does.
    for (const json& diagnostic : diagnostics)
        if (diagnostic["code"] == code
            && diagnostic["range"]["start"] == json({{"line", line}, {"character", character}}))
            return true;
    return false;
}

// The expected values come from the reader itself: the same bytes go through a file and through
// the server, and the two lists must agree in length, order and wording.
TEST(ServerDiagnostics, AreTheProblemsOfTheSameBytesReadAsAFile)
{
    std::string hostile = "MoveTo 1 1 1\nRefPoint N1d0m0s E1d0m0s 0 1\nPoints\n1 2 3\n/ x\nMoveToPt 0\nDrawToPt 7\n";
    // The literal is split after the full-width space because a hex escape takes every hex digit
    // that follows, so the 1 would otherwise become part of \x80.
    hostile += "Building 1 2 3\n3DPoly 1 2\n0 1 DrawTo\n" + std::string(300, 'y')
        + "\nDrawTo\xe3\x80\x80"
          "1 2 3\n";
    const std::string texts[] = {FileText(DALTRIX_EXAMPLES "/coastline.txt"), FileText(DALTRIX_EXAMPLES "/harbour.txt"),
                                 hostile};
    LspClient client;
    client.Initialize();
    int version = 0;
    // The document is opened again for each text under the same address, so the rising version is
    // what ties a publication to its text.
    for (const std::string& text : texts) {
        const ScratchFile file(text);
        CSceneryContents read;
        ReadSplitAt(file.Path(), {}, read);
        client.Open(kUri, text, ++version);
        const json published = client.Diagnostics(kUri);
        EXPECT_EQ(published["version"], version);
        const json& diagnostics = published["diagnostics"];
        const auto& problems = read.GetProblems().Kept();
        // This must stop the test on a mismatch, since the loop below indexes diagnostics by the
        // positions of problems, and a const json array does not check its bounds.
        ASSERT_EQ(diagnostics.size(), problems.size()) << diagnostics.dump();
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const json& diagnostic = diagnostics[i];
            EXPECT_EQ(diagnostic["code"], std::string(KindName(problems[i].kind)));
            EXPECT_EQ(diagnostic["message"], EnglishProblemMessage(problems[i]));
            EXPECT_EQ(diagnostic["range"]["start"]["line"], problems[i].line - 1);
            // Severity 2 is a warning in the protocol.
            EXPECT_EQ(diagnostic["severity"], 2);
            EXPECT_EQ(diagnostic["source"], "daltrix");
        }
    }
    EXPECT_GT(version, 0);
}

TEST(ServerDiagnostics, PositionsCountUtf16UnitsOrUtf8BytesAsAgreed)
{
    // x begins at UTF-16 unit 12 and at byte 14: the clef is two units and four bytes.
    const std::string text = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo \xf0\x9d\x84\x9e 1 x\n";
    LspClient utf16;
    EXPECT_EQ(utf16.Initialize({{"general", {{"positionEncodings", {"utf-16"}}}}})["capabilities"]["positionEncoding"],
              "utf-16");
    utf16.Open(kUri, text);
    const json diagnostics16 = utf16.Diagnostics(kUri)["diagnostics"];
    EXPECT_TRUE(HasDiagnostic(diagnostics16, "not-a-number", 2, 12)) << diagnostics16.dump();

    // The encoding is agreed once, in the answer to initialize, so the other encoding needs a
    // second server.
    LspClient utf8;
    EXPECT_EQ(utf8.Initialize(
                  {{"general", {{"positionEncodings", {"utf-8", "utf-16"}}}}})["capabilities"]["positionEncoding"],
              "utf-8");
    utf8.Open(kUri, text);
    const json diagnostics8 = utf8.Diagnostics(kUri)["diagnostics"];
    EXPECT_TRUE(HasDiagnostic(diagnostics8, "not-a-number", 2, 14)) << diagnostics8.dump();
    // The clef is no number either and may carry the same code, so the end is checked just for the
    // diagnostic that starts at byte 14. HasDiagnostic has already shown that there is one, so the
    // loop cannot pass by finding nothing.
    for (const json& diagnostic : diagnostics8) {
        if (diagnostic["code"] == "not-a-number" && diagnostic["range"]["start"]["character"] == 14) {
            // The end is exclusive: x is one byte long, so its range runs from 14 to 15.
            EXPECT_EQ(diagnostic["range"]["end"], json({{"line", 2}, {"character", 15}}));
        }
    }
}

TEST(ServerDiagnostics, ALoneCarriageReturnEndsTheEditorsLineNotTheReaders)
{
    // The reader reads one line; the editor shows two, the x on the second.
    LspClient client;
    client.Initialize();
    client.Open(kUri, "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1\r1 x\n");
    const json diagnostics = client.Diagnostics(kUri)["diagnostics"];
    EXPECT_TRUE(HasDiagnostic(diagnostics, "not-a-number", 3, 2)) << diagnostics.dump();
}

TEST(ServerDiagnostics, FullAndIncrementalChangesAreCheckedAndCloseClearsThem)
{
    LspClient client;
    client.Initialize();
    client.Open(kUri, "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 1 1\n");
    // Diagnostics takes the oldest publication not yet taken. This empty one has to be taken here,
    // or the call after the first change would return it instead of version 2.
    EXPECT_EQ(client.Diagnostics(kUri)["diagnostics"], json::array());
    // "DrawTo 1 1 1" becomes "DrawTo 1 \xf0\x9d\x84\x9ez 1": units 9 to 10 of line 2 replaced.
    client.Notify(
        "textDocument/didChange",
        {{"textDocument", {{"uri", kUri}, {"version", 2}}},
         {"contentChanges",
          {{{"range", {{"start", {{"line", 2}, {"character", 9}}}, {"end", {{"line", 2}, {"character", 10}}}}},
            {"text", "\xf0\x9d\x84\x9ez"}}}}});
    json published = client.Diagnostics(kUri);
    EXPECT_EQ(published["version"], 2);
    // The word made of the clef and z starts where the replaced 1 stood, at unit 9.
    EXPECT_TRUE(HasDiagnostic(published["diagnostics"], "not-a-number", 2, 9)) << published.dump();
    // Then an edit after the clef, in units that count it as two.
    client.Notify(
        "textDocument/didChange",
        {{"textDocument", {{"uri", kUri}, {"version", 3}}},
         {"contentChanges",
          {{{"range", {{"start", {{"line", 2}, {"character", 11}}}, {"end", {{"line", 2}, {"character", 12}}}}},
            {"text", ""}}}}});
    published = client.Diagnostics(kUri);
    // This refers into published, so it may be used only until published is assigned again below.
    const json& afterDelete = published["diagnostics"];
    ASSERT_EQ(afterDelete.size(), 1u) << afterDelete.dump();
    // The clef takes units 9 and 10 and z unit 11, so deleting 11 to 12 removes z and leaves a
    // word from 9 to 11. Were the clef counted as one, the space after z would go instead and the
    // word would end at 13.
    EXPECT_EQ(afterDelete[0]["range"]["end"], json({{"line", 2}, {"character", 11}}));
    client.Notify("textDocument/didChange",
                  {{"textDocument", {{"uri", kUri}, {"version", 4}}},
                   {"contentChanges", {{{"text", "RefPoint N1d0m0s E1d0m0s 0 1\nDrwaTo 1 1 1\n"}}}}});
    published = client.Diagnostics(kUri);
    EXPECT_EQ(published["version"], 4);
    EXPECT_TRUE(HasDiagnostic(published["diagnostics"], "misspelt-command", 1, 0)) << published.dump();
    client.Notify("textDocument/didClose", {{"textDocument", {{"uri", kUri}}}});
    // Closing publishes an empty list, which makes the editor drop the marks it still shows.
    EXPECT_EQ(client.Diagnostics(kUri)["diagnostics"], json::array());
}

TEST(ServerDiagnostics, ABurstOfChangesIsCheckedOnceAtItsEnd)
{
    LspClient client({"--quiet-time", "300"});
    client.Initialize();
    client.Open(kUri, "RefPoint N1d0m0s E1d0m0s 0 1\n");
    // The publication for the opened text is taken first, so that the next one can only come from
    // the burst.
    client.Diagnostics(kUri);
    // The five changes are joined and sent together, so that they reach the server with next to no
    // time between them, well within its quiet time.
    std::string burst;
    for (int version = 2; version <= 6; ++version)
        burst += LspClient::Framed(
            {{"jsonrpc", "2.0"},
             {"method", "textDocument/didChange"},
             {"params",
              {{"textDocument", {{"uri", kUri}, {"version", version}}},
               {"contentChanges", {{{"text", "RefPoint N1d0m0s E1d0m0s 0 1\nDrawTo x 1 1\n"}}}}}}});
    client.SendRaw(burst);
    // The oldest publication is taken first, so finding version 6 here shows that none came for
    // versions 2 to 5 before it.
    EXPECT_EQ(client.Diagnostics(kUri)["version"], 6);
    // Whatever else was due has come before the answer to a later request.
    client.Result("shutdown");
    for (const json& message : client.Untaken())
        EXPECT_NE(message.value("method", ""), "textDocument/publishDiagnostics") << message.dump();
}

} // namespace
