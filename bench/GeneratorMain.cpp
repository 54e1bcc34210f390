// daltrix-scenery-gen: writes a large, realistic scenery file for benchmarks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "export/DeviceStreamBuffer.h"
#include "export/OutputFile.h"
#include "framework/qt/PathText.h"
#include "tests/support/SceneryGenerator.h"

namespace {

int Usage()
{
    std::fputs("usage: daltrix-scenery-gen [--mb SIZE] [--seed N] [-o FILE]\n"
               "Writes about SIZE megabytes (10^6 bytes; default 10) of scenery, the same for the same seed, to\n"
               "FILE or, without it or as -, to the standard output. A regular file or a new name gets the whole\n"
               "output at once, renamed into place; any other file (a device, a FIFO) is written as it is.\n",
               stderr);
    // Tells a wrong command line apart from a failed write, which exits with 1.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    double megabytes = 10;
    unsigned long long seed = 1;
    const char* output = "-";
    for (int i = 1; i < argc; ++i) {
        // An option given last has no value to take, so it matches no branch and ends in the usage
        // text.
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
    // Written as a negation so that NaN is refused too, along with 0, negative sizes and text that
    // strtod cannot read.
    if (!(megabytes > 0))
        return Usage();

    COutputFile out(PathToText(output));
    // The order matters: each step runs only if the one before succeeded, so output that failed
    // part way is never committed. The size is turned into bytes here, 1.5 megabytes becoming
    // 1,500,000.
    if (!out.Open()
        || !WriteThroughStream(
            out.Device(),
            [&](std::ostream& stream) { GenerateScenery(stream, static_cast<std::uint64_t>(megabytes * 1e6), seed); })
        || !out.Commit()) {
        // Whichever of the three steps failed, the reason is taken from the output file object.
        std::fprintf(stderr, "daltrix-scenery-gen: cannot write %s: %s\n", out.Name().toLocal8Bit().constData(),
                     out.ErrorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
