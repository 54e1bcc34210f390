/*
 * Runs the registered Google Benchmark benchmarks and boils their repetitions down to one best
 * elapsed and one best processor time per name. A console reporter collects the times as the
 * library hands it finished runs, then passes the same runs on for the usual display. The library
 * must be initialized before the run, and the collected map is read only once the run has ended.
 */
#include "BenchmarkRun.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// Shows the runs as usual and keeps the best times of each benchmark.
class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also yield aggregate rows such as mean and median, which are not
            // measurements of their own. Zero iterations would make the divisions below
            // meaningless.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const auto iterations = static_cast<double>(run.iterations);
            const BestTimes times{run.real_accumulated_time / iterations, run.cpu_accumulated_time / iterations};
            // The function name lacks suffixes such as the repetition count, so repetitions share
            // one entry under the registered name. emplace leaves an existing entry alone; the
            // minimum is then taken field by field: (2.0, 1.5) followed by (1.8, 1.7) leaves (1.8,
            // 1.5).
            const auto [entry, added] = best.emplace(run.run_name.function_name, times);
            if (!added)
                entry->second = {std::min(entry->second.elapsed, times.elapsed),
                                 std::min(entry->second.processor, times.processor)};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, BestTimes> best;
};

} // namespace

std::map<std::string, BestTimes> RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The details go to the error stream, so that the figures stand alone on the output.
    BestTimeReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.best;
}

void PrintFigure(const std::string& name, double value, double baseline, const char* unit, std::FILE* out)
{
    std::fprintf(out, "%s: %.4g %s, baseline %.4g %s, ratio %.3f\n", name.c_str(), value, unit, baseline, unit,
                 value / baseline);
    std::fflush(out);
}
