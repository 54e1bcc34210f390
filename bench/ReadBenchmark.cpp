// Reading: OnOpenDocument beside a plain fread + strtod token loop over the same
// file. Usage: daltrix-bench-read FILE NAME [benchmark options]; prints
// "NAME: X MB/s, baseline Y MB/s, ratio R".
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchmarkRun.h"
#include "DaltrixDoc.h"
#include "FreadStrtodLoop.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: daltrix-bench-read FILE NAME [benchmark options]\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    const std::string name = argv[2];
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

    benchmark::RegisterBenchmark("OnOpenDocument",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         CDaltrixDoc doc;
                                         if (!doc.OnOpenDocument(path))
                                             state.SkipWithError("the file cannot be read");
                                         benchmark::DoNotOptimize(doc.m_objects.size());
                                         state.PauseTiming(); // freeing the objects is not part of reading
                                         doc.DeleteContents();
                                         state.ResumeTiming();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    benchmark::RegisterBenchmark("FreadStrtodLoop",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(FreadStrtodLoop(path.c_str()).sum);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);

    argv[2] = argv[0];
    const auto best = RunBenchmarks(argc - 2, argv + 2);
    if (!best.contains("OnOpenDocument") || !best.contains("FreadStrtodLoop"))
        return 1;
    PrintFigure(name, megabytes / best.at("OnOpenDocument").processor, megabytes / best.at("FreadStrtodLoop").processor,
                "MB/s");
    return 0;
}
