// The quick fixes, and the map shown from the editor through the code lens
// and the command.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>

#include "tests/lsp/LspClient.h"
#include "tests/support/ScratchFile.h"

namespace {

using json = nlohmann::json;
constexpr const char* kUri = "file:///home/author/edits.txt";

// Builds a text edit as the protocol writes it: positions count from 0 and the end is exclusive.
// With start equal to end, as in Edit(6, 0, 6, 0, "/\n"), it inserts and removes nothing.
json Edit(int line, int start, int endLine, int end, const std::string& text)
{
    return {{"range",
             {{"start", {{"line", line}, {"character", start}}}, {"end", {{"line", endLine}, {"character", end}}}}},
            {"newText", text}};
}

TEST(ServerQuickFixes, MendWhatTheChecksKnowTheMendOf)
{
    LspClient client;
    EXPECT_EQ(client.Initialize()["capabilities"]["codeActionProvider"]["codeActionKinds"], json({"quickfix"}));
    client.Open(kUri,
                "RefPoint N35d40m12.3s E139d45m0s 0 1\n" // 0
                "MoveTo 0 0 0\n" // 1
                "DrwaTo 1 2 3\n" // 2
                "DrawTo\xe3\x80\x80"
                "1 2 3\n" // 3
                "Points 0\n" // 4
                "1 1 1\n" // 5
                "DrawTo 1 1 1\n" // 6
                "3DPoly\n"); // 7
    const json diagnostics = client.Diagnostics(kUri)["diagnostics"];
    struct Case {
        int line;
        std::string title;
        json edit;
    };
    const Case cases[] = {
        {2, "Change 'DrwaTo' to 'DrawTo'", Edit(2, 0, 2, 6, "DrawTo")},
        {3, "Type an ordinary space for the full-width one", Edit(3, 6, 3, 8, " 1")},
        {6, "Close the block with / before this line", Edit(6, 0, 6, 0, "/\n")},
    };
    for (const Case& c : cases) {
        // The range asked for ends at character 20, past the end of each of these lines, and must
        // still find the problem on the line.
        const json actions = client.Result(
            "textDocument/codeAction",
            {{"textDocument", {{"uri", kUri}}},
             {"range",
              {{"start", {{"line", c.line}, {"character", 0}}}, {"end", {{"line", c.line}, {"character", 20}}}}},
             {"context", {{"diagnostics", diagnostics}}}});
        // The test stops here if the list is empty, because actions[0] is read next.
        ASSERT_EQ(actions.size(), 1u) << c.line << " " << actions.dump();
        EXPECT_EQ(actions[0]["title"], c.title);
        EXPECT_EQ(actions[0]["kind"], "quickfix");
        EXPECT_EQ(actions[0]["edit"]["changes"][kUri], json::array({c.edit}));
        EXPECT_EQ(actions[0]["diagnostics"][0]["range"]["start"]["line"], c.line);
    }
    // The point block opened on line 4 runs to the end: its / goes after the last line.
    const json atEnd = client.Result(
        "textDocument/codeAction",
        {{"textDocument", {{"uri", kUri}}},
         {"range", {{"start", {{"line", 4}, {"character", 0}}}, {"end", {{"line", 4}, {"character", 0}}}}},
         {"context", {{"diagnostics", json::array()}}}});
    // The request carried no diagnostics, so the server must know the problem from its own checks.
    ASSERT_EQ(atEnd.size(), 1u) << atEnd.dump();
    EXPECT_EQ(atEnd[0]["edit"]["changes"][kUri], json::array({Edit(8, 0, 8, 0, "/\n")}));
    // Nothing to mend on a line without problems.
    EXPECT_EQ(client.Result(
                  "textDocument/codeAction",
                  {{"textDocument", {{"uri", kUri}}},
                   {"range", {{"start", {{"line", 1}, {"character", 0}}}, {"end", {{"line", 1}, {"character", 3}}}}},
                   {"context", {{"diagnostics", json::array()}}}}),
              json::array());
}

// A daltrix on PATH that writes down the arguments it was started with.
class RecordingDaltrix {
public:
    RecordingDaltrix() : m_folder("", "unused")
    {
        m_script = (m_folder.Folder() / "daltrix").string();
        // The script writes to a .part file and then renames it, so .args appears only when
        // complete and a waiting Arguments cannot read half of it. The stream is a temporary,
        // closed at the end of this statement, before the script can be run.
        std::ofstream(m_script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n";
        ::chmod(m_script.c_str(), 0755);
        // The old value is copied before setenv replaces it. PATH must be set, since a string
        // cannot be assigned from a null pointer. The folder then goes in front, so its daltrix is
        // found before an installed one.
        m_path = std::getenv("PATH");
        ::setenv("PATH", (m_folder.Folder().string() + ":" + m_path).c_str(), 1);
    }
    ~RecordingDaltrix() { ::setenv("PATH", m_path.c_str(), 1); }
    // The arguments, one a line, once it has run; empty when it did not run in time.
    std::string ArgumentsFile() const { return m_script + ".args"; }
    std::string Arguments() const
    {
        // The script runs as a process of its own and may finish after the server has answered, so
        // its file is polled for, every 10 milliseconds until the deadline.
        const auto deadline = std::chrono::steady_clock::now() + LspClient::kWait;
        while (!std::filesystem::exists(m_script + ".args") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(m_script + ".args");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    ScratchFile m_folder;
    std::string m_script;
    // PATH as it was before, for the destructor to put back.
    std::string m_path;
};

TEST(ServerShowOnMap, TheCodeLensOfARefPointLineHandsItsLineToTheWindow)
{
    // This must be built before the client: the server gets its environment when it is spawned, so
    // a later change of PATH would not reach it. It is also destroyed after the client, so PATH is
    // restored once the server is gone.
    const RecordingDaltrix daltrix;
    LspClient client;
    const json capabilities = client.Initialize()["capabilities"];
    EXPECT_EQ(capabilities["executeCommandProvider"]["commands"], json({"daltrix.showOnMap"}));
    const std::string uri = "file:///home/author/my%20scenery%25.txt";
    // The lone carriage return is a line to the editor, not to the window.
    client.Open(uri,
                "MoveTo 0 0 0 ;\r\nRefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 1 1 1 ;\rx\nRefPoint N1d0m0s E1d0m0s 0 1\n");
    const json lenses = client.Result("textDocument/codeLens", {{"textDocument", {{"uri", uri}}}});
    ASSERT_EQ(lenses.size(), 2u) << lenses.dump();
    EXPECT_EQ(lenses[0]["range"]["start"]["line"], 1);
    EXPECT_EQ(lenses[1]["range"]["start"]["line"], 4);
    // The command and its arguments go back just as the lens gave them, as an editor would send
    // them.
    const json command = lenses[1]["command"];
    EXPECT_EQ(command["title"], "Show on the map");
    EXPECT_EQ(client.Result("workspace/executeCommand",
                            {{"command", command["command"]}, {"arguments", command["arguments"]}}),
              nullptr);
    EXPECT_EQ(daltrix.Arguments(), "--line\n4\n--\n/home/author/my scenery%.txt\n");
    // A line past the text's end is the window's to refuse, as --line refuses it.
    std::filesystem::remove(daltrix.ArgumentsFile());
    // The record of the first run had to be removed, or Arguments would find it and return the old
    // line at once. The number sent, 2 to the power 40, does not fit in 32 bits.
    client.Result("workspace/executeCommand", {{"command", "daltrix.showOnMap"}, {"arguments", {uri, 1LL << 40}}});
    // Without the lone carriage return the text has four lines, so the huge number arrives as 5,
    // the first one past the end.
    EXPECT_EQ(daltrix.Arguments(), "--line\n5\n--\n/home/author/my scenery%.txt\n");
}

TEST(ServerShowOnMap, ArgumentsThatNameNoLocalLineAreRefused)
{
    LspClient client;
    client.Initialize();
    // Each entry breaks one condition: the command's name, the file scheme, an address without a
    // foreign host, a path without a zero byte (%00), a line that is not negative, and the
    // presence of the line and of the arguments.
    const json refused[] = {
        {{"command", "daltrix.other"}, {"arguments", {"file:///a.txt", 0}}},
        {{"command", "daltrix.showOnMap"}, {"arguments", {"https://example.invalid/a.txt", 0}}},
        {{"command", "daltrix.showOnMap"}, {"arguments", {"file://elsewhere/a.txt", 0}}},
        {{"command", "daltrix.showOnMap"}, {"arguments", {"file:///a%00.txt", 0}}},
        {{"command", "daltrix.showOnMap"}, {"arguments", {"file:///a.txt", -1}}},
        {{"command", "daltrix.showOnMap"}, {"arguments", {"file:///a.txt"}}},
        {{"command", "daltrix.showOnMap"}},
    };
    // Request is used because Result would count an error answer as a failure. The code -32602 is
    // JSON-RPC's for invalid parameters.
    for (const json& params : refused)
        EXPECT_EQ(client.Request("workspace/executeCommand", params)["error"]["code"], -32602) << params.dump();
}

} // namespace
