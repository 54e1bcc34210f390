// The first read of a fresh process, which is what a user gets when opening a
// file: OnOpenDocument beside the plain fread + strtod loop, each read once in
// a process of its own, started anew for every run, the two taking turns.
// Usage: daltrix-bench-first-read FILE NAME [RUNS]; prints
// "NAME: X MB/s, baseline Y MB/s, ratio R" from the run of each with the best
// elapsed time, and the processor times of those runs on the error stream.
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchmarkRun.h"
#include "bench/FreshProcessRuns.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/FreadStrtodLoop.h"

namespace {

// Reads the file once, the reader's way or the baseline's, and reports the times.
int ReadOnce(const std::string& way, const char* path)
{
    // The document is freed after the times are taken: freeing is no part of reading.
    CDaltrixDoc doc;
    const double processor = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double elapsed = Seconds(CLOCK_MONOTONIC);
    const bool read = way == "reader" ? doc.OnOpenDocument(path) : FreadStrtodLoop(path).count != 0;
    if (!read)
        return 1;
    ReportRunTime({Seconds(CLOCK_PROCESS_CPUTIME_ID) - processor, Seconds(CLOCK_MONOTONIC) - elapsed});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0)
        return ReadOnce(argv[2], argv[3]);
    const int runs = RunsAskedFor(argc, argv, "daltrix-bench-first-read");
    if (runs == 0)
        return 2;
    const char* path = argv[1];
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

    std::vector<std::vector<RunTime>> times;
    if (!RunWaysInTurn({{"reader", {"--once", "reader", path}}, {"baseline", {"--once", "baseline", path}}}, runs,
                       times))
        return 1;
    const std::array<RunTime, 2> best = BestRunsOfTwoWays(argv[2], times);
    PrintFigure(argv[2], megabytes / best[0].elapsed, megabytes / best[1].elapsed, "MB/s");
    return 0;
}
