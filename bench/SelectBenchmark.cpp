// Selection: a select-mode click (SelectNearest) beside a plain scan of every
// segment. Usage: daltrix-bench-select FILE NAME [benchmark options]; prints
// "NAME: X ms, baseline Y ms, ratio R", the time of one click.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchmarkRun.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/ClickPositions.h"
#include "tests/support/PlainSelection.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: daltrix-bench-select FILE NAME [benchmark options]\n", stderr);
        return 2;
    }
    const std::string name = argv[2];
    CDaltrixDoc doc;
    if (!doc.OnOpenDocument(argv[1])) {
        std::fprintf(stderr, "%s cannot be read\n", argv[1]);
        return 1;
    }
    // Few clicks: a plain scan of a large file takes a good part of a second.
    const std::vector<GeoPosition> clicks = ClickPositions(doc, 16, 1);

    benchmark::RegisterBenchmark("SelectNearest",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state)
                                         for (const GeoPosition& click : clicks)
                                             doc.SelectNearest(click.lat, click.lon);
                                     benchmark::DoNotOptimize(doc.GetSelected());
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    benchmark::RegisterBenchmark("PlainScan",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state)
                                         for (const GeoPosition& click : clicks)
                                             benchmark::DoNotOptimize(
                                                 PlainSelectNearest(doc.GetContents(), click.lat, click.lon));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);

    argv[2] = argv[0];
    const auto best = RunBenchmarks(argc - 2, argv + 2);
    if (!best.contains("SelectNearest") || !best.contains("PlainScan"))
        return 1;
    const double perClick = 1e3 / static_cast<double>(clicks.size());
    PrintFigure(name, best.at("SelectNearest") * perClick, best.at("PlainScan") * perClick, "ms");
    return 0;
}
