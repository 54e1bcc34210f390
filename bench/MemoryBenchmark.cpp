// Peak memory after reading, beside the model's own data size (32 bytes a
// vertex, 24 a point). Usage: daltrix-bench-memory FILE NAME [RELOAD_NAME];
// prints "NAME: X MB, baseline Y MB, ratio R", X being the peak resident size
// less what the process held before it read. With RELOAD_NAME the file is then
// read again as F5 reads it, the old drawing kept until the new one is whole,
// and the peak after that is told beside the peak of the first read.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/BenchmarkRun.h"
#include "model/document/DaltrixDoc.h"

namespace {

// A figure of /proc/self/status in kilobytes, such as VmRSS or VmHWM.
double StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ':'))
            return std::stod(line.substr(field.size() + 1));
    return 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: daltrix-bench-memory FILE NAME [RELOAD_NAME]\n", stderr);
        return 2;
    }
    const double before = StatusKilobytes("VmRSS");
    CDaltrixDoc doc;
    if (!doc.OnOpenDocument(argv[1])) {
        std::fprintf(stderr, "%s cannot be read\n", argv[1]);
        return 1;
    }
    const double peak = StatusKilobytes("VmHWM");

    double dataBytes = 0;
    for (const auto& object : doc.GetObjects())
        dataBytes += 32.0 * object->GetVertexCount() + 24.0 * object->GetPointCount();
    PrintFigure(argv[2], (peak - before) * 1024 / 1e6, dataBytes / 1e6, "MB");
    if (argc == 4) {
        doc.SetPathName(argv[1]);
        if (!doc.Reload()) {
            std::fprintf(stderr, "%s cannot be read again\n", argv[1]);
            return 1;
        }
        const double reloadPeak = StatusKilobytes("VmHWM");
        PrintFigure(argv[3], (reloadPeak - before) * 1024 / 1e6, (peak - before) * 1024 / 1e6, "MB");
    }
    return 0;
}
