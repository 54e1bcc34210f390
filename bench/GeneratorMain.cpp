// daltrix-scenery-gen: writes a large, realistic scenery file for benchmarks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SceneryGenerator.h"

namespace {

int Usage()
{
    std::fputs("usage: daltrix-scenery-gen [--mb SIZE] [--seed N] [-o FILE]\n"
               "Writes about SIZE megabytes (10^6 bytes; default 10) of scenery, the same for the same seed.\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    double megabytes = 10;
    unsigned long long seed = 1;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--mb") == 0 && hasValue)
            megabytes = std::strtod(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "-o") == 0 && hasValue)
            output = argv[++i];
        else
            return Usage();
    }
    if (!(megabytes > 0))
        return Usage();

    std::FILE* out = output ? std::fopen(output, "wb") : stdout;
    if (!out) {
        std::perror(output);
        return 1;
    }
    GenerateScenery(out, static_cast<std::uint64_t>(megabytes * 1e6), seed);
    if (std::fflush(out) != 0 || (output && std::fclose(out) != 0)) {
        std::perror(output ? output : "stdout");
        return 1;
    }
    return 0;
}
