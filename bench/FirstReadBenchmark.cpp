// The first read of a fresh process, which is what a user gets when opening a
// file: OnOpenDocument beside the plain fread + strtod loop, each read once in
// a process of its own, started anew for every run, the two taking turns.
// Usage: daltrix-bench-first-read FILE NAME [RUNS]; prints
// "NAME: X MB/s, baseline Y MB/s, ratio R" from the run of each with the best
// elapsed time, and the processor times of those runs on the error stream.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchmarkRun.h"
#include "DaltrixDoc.h"
#include "FreadStrtodLoop.h"

namespace {

constexpr int kDefaultRuns = 5;

double Seconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct ReadTime {
    double processor; // of every thread of the process
    double elapsed;
};

// Reads the file once, the reader's way or the baseline's, and prints the times.
int ReadOnce(const std::string& way, const char* path)
{
    // The document is freed after the times are taken: freeing is no part of reading.
    CDaltrixDoc doc;
    const double processor = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double elapsed = Seconds(CLOCK_MONOTONIC);
    const bool read = way == "reader" ? doc.OnOpenDocument(path) : FreadStrtodLoop(path).count != 0;
    if (!read)
        return 1;
    std::printf("%.9f %.9f\n", Seconds(CLOCK_PROCESS_CPUTIME_ID) - processor, Seconds(CLOCK_MONOTONIC) - elapsed);
    return 0;
}

// Runs this program anew to read the file once; false when it fails.
bool ReadInFreshProcess(const char* way, const char* path, ReadTime& time)
{
    int output[2];
    if (pipe(output) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl("/proc/self/exe", "daltrix-bench-first-read", "--once", way, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::FILE* in = fdopen(output[0], "r");
    const bool read = in && std::fscanf(in, "%lf %lf", &time.processor, &time.elapsed) == 2;
    if (in)
        std::fclose(in);
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return child > 0 && read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0)
        return ReadOnce(argv[2], argv[3]);
    if (argc < 3 || argc > 4) {
        std::fputs("usage: daltrix-bench-first-read FILE NAME [RUNS]\n", stderr);
        return 2;
    }
    const char* path = argv[1];
    const int runs = argc == 4 ? std::atoi(argv[3]) : kDefaultRuns;
    if (runs < 1) {
        std::fputs("daltrix-bench-first-read: RUNS must be at least 1\n", stderr);
        return 2;
    }
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

    std::vector<ReadTime> times[2];
    const char* const ways[2] = {"reader", "baseline"};
    for (int run = 0; run < runs; ++run) {
        for (int way = 0; way < 2; ++way) {
            ReadTime time{};
            if (!ReadInFreshProcess(ways[way], path, time)) {
                std::fprintf(stderr, "%s: the %s's read failed\n", path, ways[way]);
                return 1;
            }
            std::fprintf(stderr, "%-8s first read: %.1f ms processor time, %.1f ms elapsed\n", ways[way],
                         time.processor * 1e3, time.elapsed * 1e3);
            times[way].push_back(time);
        }
    }
    // Fresh memory costs a fresh process more at some times than at others:
    // the median tells what a first read mostly costs, the figure the best.
    ReadTime best[2], median[2];
    for (int way = 0; way < 2; ++way) {
        std::vector<ReadTime>& runsOfWay = times[way];
        std::sort(runsOfWay.begin(), runsOfWay.end(),
                  [](const ReadTime& a, const ReadTime& b) { return a.elapsed < b.elapsed; });
        best[way] = runsOfWay.front();
        median[way] = runsOfWay[runsOfWay.size() / 2];
    }
    std::fprintf(stderr, "median first read: reader %.1f ms, baseline %.1f ms elapsed, ratio of times %.3f\n",
                 median[0].elapsed * 1e3, median[1].elapsed * 1e3, median[0].elapsed / median[1].elapsed);
    PrintProcessorTimes(argv[2], best[0].processor, best[1].processor);
    PrintFigure(argv[2], megabytes / best[0].elapsed, megabytes / best[1].elapsed, "MB/s");
    return 0;
}
