#include "bench/BenchmarkRun.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// Shows the runs as usual and keeps the best processor time of each benchmark,
// and its run of the best elapsed time: on a busy machine the wall-clock time
// says more about the other processes, but a second core's work shortens only
// the wall-clock time.
class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    // Without colours, whose escapes would run into the processor-time lines
    // that share the error stream.
    BestTimeReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const auto iterations = static_cast<double>(run.iterations);
            const double processor = run.cpu_accumulated_time / iterations;
            const ElapsedRun timed{run.real_accumulated_time / iterations, processor};
            const std::string& name = run.run_name.function_name;
            if (const auto [entry, added] = bestProcessor.emplace(name, processor); !added)
                entry->second = std::min(entry->second, processor);
            if (const auto [entry, added] = bestElapsed.emplace(name, timed);
                !added && timed.elapsed < entry->second.elapsed)
                entry->second = timed;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> bestProcessor;
    std::map<std::string, ElapsedRun> bestElapsed;
};

} // namespace

std::map<std::string, double> RunBenchmarks(int argc, char** argv, std::map<std::string, ElapsedRun>* bestElapsed)
{
    benchmark::Initialize(&argc, argv);
    // The details go to the error stream, so that the figures stand alone on the output.
    BestTimeReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (bestElapsed)
        *bestElapsed = reporter.bestElapsed;
    return reporter.bestProcessor;
}

void PrintFigure(const std::string& name, double value, double baseline, const char* unit)
{
    std::printf("%s: %.4g %s, baseline %.4g %s, ratio %.3f\n", name.c_str(), value, unit, baseline, unit,
                value / baseline);
    std::fflush(stdout);
}

void PrintProcessorTimes(const std::string& name, double seconds, double baselineSeconds)
{
    std::fprintf(stderr, "%s processor time: %.1f ms, baseline %.1f ms, ratio of times %.3f\n", name.c_str(),
                 seconds * 1e3, baselineSeconds * 1e3, seconds / baselineSeconds);
}
