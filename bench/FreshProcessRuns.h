#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

// What one run took: the processor time of every thread of its process and the
// time that passed, in seconds.
struct RunTime {
    double processor;
    double elapsed;
};

// One way to run this program anew: its name in the report, and the arguments
// after the program's name.
struct RunWay {
    std::string name;
    std::vector<std::string> arguments;
};

// The clock's time in seconds.
double Seconds(clockid_t clock);

// In a run: the time that has passed since RunWaysInTurn started this process.
double SecondsSinceStarted();

// In a run: prints the run's times on stdout, where RunWaysInTurn reads them.
void ReportRunTime(const RunTime& time);

// In a run: does the work and reports its own times, without the start of the
// process; the run's exit status, 1 when the work failed.
int ReportTimesOf(const std::function<bool()>& work);

// The runs of each way that "PROGRAM FILE NAME [RUNS]" asks for, five unless
// told; 0, with the usage or the fault told on the error stream, for arguments
// that ask for none.
int RunsAskedFor(int argc, char** argv, const char* program);

// Runs this program anew, runs times in each of the ways, the ways taking
// turns, and gives each way's times in the order of the runs; each run is
// shown on the error stream. A run that fails, or reports no times, fails the
// whole.
bool RunWaysInTurn(const std::vector<RunWay>& ways, int runs, std::vector<std::vector<RunTime>>& times);

// The runs of the two ways, program and baseline, with the least elapsed time:
// the figure takes them, as a user waits for it. On the error stream go their
// processor times and the middle runs' elapsed times, "median NAME: ...", which
// tell what a run mostly costs: fresh memory costs a fresh process more at some
// times than at others.
std::array<RunTime, 2> BestRunsOfTwoWays(const std::string& name, const std::vector<std::vector<RunTime>>& times);
