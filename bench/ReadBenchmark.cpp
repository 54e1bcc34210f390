// Reading: OnOpenDocument beside a plain fread + strtod token loop over the same
// file, and beside itself without collecting the problems. Usage:
// daltrix-bench-read FILE NAME [benchmark options]; prints
// "NAME: X MB/s, baseline Y MB/s, ratio R" and "NAME, problems collected: X MB/s,
// baseline Y MB/s, ratio R" (the baseline collecting none) from the best
// elapsed times, and the processor times of every thread of those runs on the
// error stream.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "bench/BenchmarkRun.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/FreadStrtodLoop.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: daltrix-bench-read FILE NAME [benchmark options]\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    const std::string name = argv[2];
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

    const auto read = [&](bool collectProblems) {
        return [&path, collectProblems](benchmark::State& state) {
            for (auto _ : state) {
                CDaltrixDoc doc({.collectProblems = collectProblems});
                if (!doc.OnOpenDocument(path))
                    state.SkipWithError("the file cannot be read");
                benchmark::DoNotOptimize(doc.GetObjects().size());
                state.PauseTiming(); // freeing the objects is not part of reading
                doc.DeleteContents();
                state.ResumeTiming();
            }
        };
    };
    for (const auto& [benchmarkName, collectProblems] :
         {std::pair{"OnOpenDocument", true}, std::pair{"OnOpenDocumentWithoutProblems", false}})
        benchmark::RegisterBenchmark(benchmarkName, read(collectProblems))
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Repetitions(3);
    benchmark::RegisterBenchmark("FreadStrtodLoop",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(FreadStrtodLoop(path.c_str()).sum);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Repetitions(3);

    argv[2] = argv[0];
    std::map<std::string, ElapsedRun> best;
    RunBenchmarks(argc - 2, argv + 2, &best);
    for (const char* run : {"OnOpenDocument", "OnOpenDocumentWithoutProblems", "FreadStrtodLoop"}) {
        if (!best.contains(run))
            return 1;
    }
    const ElapsedRun& reader = best.at("OnOpenDocument");
    const ElapsedRun& baseline = best.at("FreadStrtodLoop");
    PrintProcessorTimes(name, reader.processor, baseline.processor);
    PrintFigure(name, megabytes / reader.elapsed, megabytes / baseline.elapsed, "MB/s");
    const ElapsedRun& quiet = best.at("OnOpenDocumentWithoutProblems");
    const std::string collected = name + ", problems collected";
    PrintProcessorTimes(collected, reader.processor, quiet.processor);
    PrintFigure(collected, megabytes / reader.elapsed, megabytes / quiet.elapsed, "MB/s");
    return 0;
}
