#pragma once

#include <map>
#include <string>

// Runs every registered benchmark (the command line may narrow or tune them as
// Google Benchmark allows) and gives each one's best time per iteration, in
// seconds of processor time, by benchmark name.
std::map<std::string, double> RunBenchmarks(int argc, char** argv);

// Prints one figure on a line of its own, as scripts read it:
// "NAME: X UNIT, baseline Y UNIT, ratio R", the ratio being X / Y.
void PrintFigure(const std::string& name, double value, double baseline, const char* unit);
