#pragma once

#include <map>
#include <string>

// The run of a benchmark with the best elapsed time per iteration, and the
// processor time per iteration of every thread of the same run, in seconds.
struct ElapsedRun {
    double elapsed;
    double processor;
};

// Runs every registered benchmark (the command line may narrow or tune them as
// Google Benchmark allows) and gives each one's best time per iteration, in
// seconds of processor time, by benchmark name; when asked, each one's run of
// the best elapsed time too.
std::map<std::string, double> RunBenchmarks(int argc, char** argv,
                                            std::map<std::string, ElapsedRun>* bestElapsed = nullptr);

// Prints one figure on a line of its own, as scripts read it:
// "NAME: X UNIT, baseline Y UNIT, ratio R", the ratio being X / Y.
void PrintFigure(const std::string& name, double value, double baseline, const char* unit);

// Prints, on the error stream, the processor times of every thread of the runs
// whose elapsed times a figure gives, so that a second core's work is not
// taken for less work:
// "NAME processor time: X ms, baseline Y ms, ratio of times R".
void PrintProcessorTimes(const std::string& name, double seconds, double baselineSeconds);
