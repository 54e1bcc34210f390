#pragma once

#include <cstdio>
#include <map>
#include <string>

// The best of a benchmark's runs, per iteration, in seconds: the elapsed
// (wall-clock) time, what a user waits for, and the processor time (user and
// system), which on a busy machine says less about the other processes. Each is
// the best of its own.
struct BestTimes {
    double elapsed;
    double processor;
};

// Runs every registered benchmark (the command line may narrow or tune them as
// Google Benchmark allows) and gives each one's best times per iteration, by
// benchmark name. The processor time is the whole process's for a benchmark
// registered with MeasureProcessCPUTime, else the benchmark thread's.
std::map<std::string, BestTimes> RunBenchmarks(int argc, char** argv);

// Prints one figure on a line of its own, as scripts read it:
// "NAME: X UNIT, baseline Y UNIT, ratio R", the ratio being X / Y. A figure of
// elapsed time goes with its processor time on the error stream, named
// "NAME processor time".
void PrintFigure(const std::string& name, double value, double baseline, const char* unit, std::FILE* out = stdout);
