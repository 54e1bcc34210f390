// The read of a fresh process in as many parts as asked, from the process's
// start to the end of the read, beside the bare from_chars token loop over the
// same file on one core, each in a process of its own, started anew for every
// run, all taking turns. Usage: daltrix-bench-parted-read FILE NAME [RUNS];
// prints "NAME-N: X ms, baseline Y ms, ratio R" for each count of parts N, from
// the run of each with the best elapsed time, and the processor times of those
// runs (every thread of the process) on the error stream.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchmarkRun.h"
#include "bench/FreshProcessRuns.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/FreadStrtodLoop.h"

namespace {

// The bare loop's time is its pass alone, without the start of its process.
int RunBaseline(const char* path)
{
    return ReportTimesOf([path] { return FreadFromCharsLoop(path).count != 0; });
}

// The read's time counts from the start of the process, as a user waits for it.
int RunRead(const char* path, int parts)
{
    CDaltrixDoc doc({.parts = parts});
    if (!doc.OnOpenDocument(path))
        return 1;
    ReportRunTime({Seconds(CLOCK_PROCESS_CPUTIME_ID), SecondsSinceStarted()});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--baseline") == 0)
        return RunBaseline(argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--parts") == 0)
        return RunRead(argv[3], std::stoi(argv[2]));
    const int runs = RunsAskedFor(argc, argv, "daltrix-bench-parted-read");
    if (runs == 0)
        return 2;
    const char* path = argv[1];
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<int> counts = {1, 2, 4, 8, cores - 1, cores};
    std::erase_if(counts, [&](int count) { return count < 1 || count > cores; });
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    std::vector<RunWay> ways = {{"baseline", {"--baseline", "-", path}}};
    for (const int count : counts)
        ways.push_back({std::to_string(count) + " parts", {"--parts", std::to_string(count), path}});
    std::vector<std::vector<RunTime>> times;
    if (!RunWaysInTurn(ways, runs, times))
        return 1;
    for (std::size_t way = 1; way < ways.size(); ++way) {
        const std::string name = std::string(argv[2]) + "-" + std::to_string(counts[way - 1]);
        const std::array<RunTime, 2> best = BestRunsOfTwoWays(name, {times[way], times[0]});
        PrintFigure(name, best[0].elapsed * 1e3, best[1].elapsed * 1e3, "ms");
    }
    return 0;
}
