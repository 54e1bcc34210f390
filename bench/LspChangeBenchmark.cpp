// The language server on a huge text: one small change to the text, from its
// message to the diagnostics sent, beside the reader reading the same text
// alone. Then the resident memory over many changes, checked now and then.
// Usage: daltrix-bench-lsp FILE NAME MEMORY_NAME [benchmark options]; prints
// "NAME: X ms, baseline Y ms, ratio R" (processor time per change, the
// baseline one read of the text) and "MEMORY_NAME: X MB, baseline Y MB, ratio
// R": the resident size after 10,000 changes to the file's first megabyte
// beside the size after its first 100.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchmarkRun.h"
#include "lsp/LanguageServer.h"
#include "lsp/MessageFraming.h"
#include "lsp/OpenDocument.h"
#include "lsp/ProtocolValues.h"

namespace {

constexpr const char* kUri = "file:///bench.txt";

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0.0;
}

// A server that has the text open, its answers framed and dropped as a pipe would take them.
struct OpenServer {
    explicit OpenServer(const std::string& text)
        : server([this](const nlohmann::json& m) { sent += Frame(SentText(m)).size(); },
                 [](const std::vector<std::string>&) { return false; })
    {
        Receive({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", {}}}}});
        Receive({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didOpen"},
                 {"params", {{"textDocument", {{"uri", kUri}, {"version", 1}, {"text", text}}}}}});
        server.CheckDue(CLanguageServer::Clock::now() + std::chrono::hours(1));
    }
    void Receive(const nlohmann::json& message)
    {
        server.Receive({SentText(message), {}}, CLanguageServer::Clock::now());
    }
    // Types a character on the line, or takes it away again, so that the text
    // keeps its size.
    void Change(int version, int line, bool type)
    {
        const nlohmann::json start = {{"line", line}, {"character", 0}};
        const nlohmann::json end = {{"line", line}, {"character", type ? 0 : 1}};
        Receive({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didChange"},
                 {"params",
                  {{"textDocument", {{"uri", kUri}, {"version", version}}},
                   {"contentChanges", {{{"range", {{"start", start}, {"end", end}}}, {"text", type ? "x" : ""}}}}}}});
    }
    void Check() { server.CheckDue(CLanguageServer::Clock::now() + std::chrono::hours(1)); }

    std::size_t sent = 0;
    CLanguageServer server;
};

int Lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: daltrix-bench-lsp FILE NAME MEMORY_NAME [benchmark options]\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    const std::string name = argv[2];
    const std::string memoryName = argv[3];

    OpenServer open(text);
    const int middle = Lines(text) / 2;
    int version = 1;
    benchmark::RegisterBenchmark("ChangeToDiagnostics",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         ++version;
                                         open.Change(version, middle, version % 2 == 0);
                                         open.Check();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Repetitions(3);
    benchmark::RegisterBenchmark("ReadText",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         CSceneryContents contents;
                                         ReadText(text, contents);
                                         benchmark::DoNotOptimize(contents.GetObjects().size());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Repetitions(3);
    argv[3] = argv[0];
    const std::map<std::string, double> best = RunBenchmarks(argc - 3, argv + 3);
    if (!best.contains("ChangeToDiagnostics") || !best.contains("ReadText"))
        return 1;
    PrintFigure(name, best.at("ChangeToDiagnostics") * 1e3, best.at("ReadText") * 1e3, "ms");

    // The first megabyte, cut after a line, so that 10,000 changes take seconds.
    const std::string small = text.substr(0, text.find('\n', std::min<std::size_t>(text.size(), 1 << 20)) + 1);
    OpenServer changed(small);
    const int lines = Lines(small);
    double after100 = 0;
    for (int change = 1; change <= 10'000; ++change) {
        changed.Change(change + 1, change * 7919 % lines, change % 2 == 1);
        if (change % 10 == 0)
            changed.Check();
        if (change == 100)
            after100 = ResidentMegabytes();
        if (change % 2000 == 0)
            std::fprintf(stderr, "%s after %d changes: %.2f MB\n", memoryName.c_str(), change, ResidentMegabytes());
    }
    PrintFigure(memoryName, ResidentMegabytes(), after100, "MB");
    return 0;
}
