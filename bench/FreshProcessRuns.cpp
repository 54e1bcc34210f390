/*
 * Times a program by starting it again in new processes, so that no run inherits memory that an
 * earlier one already took. The parent's path goes from RunsAskedFor through RunWaysInTurn to
 * BestRunsOfTwoWays, while the started run answers through ReportRunTime. The two sides share a
 * pipe on the run's stdout, which carries processor and then elapsed seconds, and an environment
 * variable with the time of the start.
 */
#include "bench/FreshProcessRuns.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchmarkRun.h"

namespace {

// Where a run finds the monotonic time at which it was started.
constexpr const char* kStartedVariable = "DALTRIX_BENCH_STARTED";

constexpr int kDefaultRuns = 5;

bool RunInFreshProcess(const std::vector<std::string>& arguments, RunTime& time)
{
    // The link leads a child to the same executable whatever the working directory or PATH.
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0)
        return false;
    // Taken before the fork, so that SecondsSinceStarted also counts the fork and the exec.
    char started[32];
    std::snprintf(started, sizeof started, "%.9f", Seconds(CLOCK_MONOTONIC));
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        setenv(kStartedVariable, started, 1);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit leaves the stdio buffers copied from the parent
        // unflushed, and the status fails the run.
        _exit(127);
    }
    // While the parent held a write end, a run that died without printing would leave fscanf
    // waiting for an end of file that never comes.
    close(output[1]);
    std::FILE* in = fdopen(output[0], "r");
    const bool read = in && std::fscanf(in, "%lf %lf", &time.processor, &time.elapsed) == 2;
    if (in)
        std::fclose(in);
    int status = 0;
    // A signal can interrupt the wait, which is then begun again; after a failed fork there is no
    // child to wait for.
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return child > 0 && read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<RunTime> ByElapsedTime(std::vector<RunTime> times)
{
    std::ranges::sort(times, {}, &RunTime::elapsed);
    return times;
}

} // namespace

double Seconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double SecondsSinceStarted()
{
    const char* started = std::getenv(kStartedVariable);
    // The monotonic clock is shared by the processes of the machine, so the parent's reading can
    // be subtracted here.
    return started == nullptr ? 0.0 : Seconds(CLOCK_MONOTONIC) - std::atof(started);
}

void ReportRunTime(const RunTime& time)
{
    std::printf("%.9f %.9f\n", time.processor, time.elapsed);
    std::fflush(stdout);
}

int ReportTimesOf(const std::function<bool()>& work)
{
    const double processor = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double elapsed = Seconds(CLOCK_MONOTONIC);
    if (!work())
        return 1;
    ReportRunTime({Seconds(CLOCK_PROCESS_CPUTIME_ID) - processor, Seconds(CLOCK_MONOTONIC) - elapsed});
    return 0;
}

int RunsAskedFor(int argc, char** argv, const char* program)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s FILE NAME [RUNS]\n", program);
        return 0;
    }
    const int runs = argc == 4 ? std::atoi(argv[3]) : kDefaultRuns;
    if (runs < 1)
        std::fprintf(stderr, "%s: RUNS must be at least 1\n", program);
    // Text that is no number gives 0 from atoi, and a negative count is raised to 0, which callers
    // take as the sign to stop.
    return std::max(runs, 0);
}

bool RunWaysInTurn(const std::vector<RunWay>& ways, int runs, std::vector<std::vector<RunTime>>& times)
{
    times.assign(ways.size(), {});
    for (int run = 0; run < runs; ++run) {
        for (std::size_t way = 0; way < ways.size(); ++way) {
            RunTime time{};
            if (!RunInFreshProcess(ways[way].arguments, time)) {
                std::fprintf(stderr, "a run of the %s failed\n", ways[way].name.c_str());
                return false;
            }
            std::fprintf(stderr, "%-8s %.1f ms processor time, %.1f ms elapsed\n", ways[way].name.c_str(),
                         time.processor * 1e3, time.elapsed * 1e3);
            times[way].push_back(time);
        }
    }
    return true;
}

std::array<RunTime, 2> BestRunsOfTwoWays(const std::string& name, const std::vector<std::vector<RunTime>>& times)
{
    const std::vector<RunTime> sorted[2] = {ByElapsedTime(times[0]), ByElapsedTime(times[1])};
    // Needs at least one run of each way. Five runs give index 2, the middle; four also give index
    // 2, the slower of the two middle ones.
    const RunTime& programMedian = sorted[0][sorted[0].size() / 2];
    const RunTime& baselineMedian = sorted[1][sorted[1].size() / 2];
    std::fprintf(stderr, "median %s: %.1f ms, baseline %.1f ms elapsed, ratio of times %.3f\n", name.c_str(),
                 programMedian.elapsed * 1e3, baselineMedian.elapsed * 1e3,
                 programMedian.elapsed / baselineMedian.elapsed);
    const std::array<RunTime, 2> best = {sorted[0].front(), sorted[1].front()};
    PrintProcessorTimes(name, best[0].processor, best[1].processor);
    return best;
}
