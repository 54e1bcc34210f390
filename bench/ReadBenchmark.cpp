// Reading: OnOpenDocument beside a plain fread + strtod token loop over the same
// file. Usage: daltrix-bench-read FILE NAME [benchmark options]; prints
// "NAME: X MB/s, baseline Y MB/s, ratio R".
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "BenchmarkRun.h"
#include "DaltrixDoc.h"

namespace {

// Splits the text into blank-separated tokens and converts each with strtod, the
// way a simple reader of a numeric text format would; gives the sum so that
// nothing can be left out.
double FreadStrtodLoop(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return 0.0;
    constexpr std::size_t kBlock = 1 << 16;
    std::vector<char> buffer(2 * kBlock + 1);
    std::size_t kept = 0;
    double sum = 0.0;
    for (;;) {
        const std::size_t count = std::fread(buffer.data() + kept, 1, kBlock, file);
        std::size_t end = kept + count;
        // A token cut by the end of the block is carried over to the next one.
        std::size_t cut = end;
        while (count != 0 && cut > 0 && buffer[cut - 1] != '\n' && buffer[cut - 1] != ' ')
            --cut;
        if (cut == 0)
            cut = end;
        buffer[cut] = '\0';
        char* p = buffer.data();
        while (*p) {
            char* stop;
            sum += std::strtod(p, &stop);
            if (stop == p) {
                while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
                    ++p;
                while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
                    ++p;
            } else {
                p = stop;
            }
        }
        if (count == 0)
            break;
        kept = end - cut;
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(cut), buffer.begin() + static_cast<std::ptrdiff_t>(end),
                  buffer.begin());
    }
    std::fclose(file);
    return sum;
}

} // namespace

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
                                         benchmark::DoNotOptimize(FreadStrtodLoop(path.c_str()));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);

    argv[2] = argv[0];
    const auto best = RunBenchmarks(argc - 2, argv + 2);
    if (!best.contains("OnOpenDocument") || !best.contains("FreadStrtodLoop"))
        return 1;
    PrintFigure(name, megabytes / best.at("OnOpenDocument"), megabytes / best.at("FreadStrtodLoop"), "MB/s");
    return 0;
}
