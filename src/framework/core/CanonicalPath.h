#pragma once

#include <string>

// The one name of a file that the program compares and keeps: surrounding double
// quotes are dropped and the path made absolute; a symbolic link stands for its
// target. A path that names nothing stays absolute and clean, so that the failure
// to open it names it. Paths are bytes throughout.
std::string CanonicalPath(std::string path);
