#pragma once

#include <string>
#include <vector>

// Starts the program named first in the arguments, looked up on PATH, with the
// rest as its arguments and no shell, in a session of its own with its input
// and output on /dev/null, and does not wait for it. False when it does not start.
bool StartDetached(const std::vector<std::string>& arguments);
