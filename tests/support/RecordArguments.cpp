// Stands in for the user's editor: writes its arguments, each ended by a NUL, and
// then its working folder, to the file that RECORD_ARGUMENTS_TO names. It writes
// a file beside it and renames it into place, so that a reader sees all of it
// or nothing.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* target = std::getenv("RECORD_ARGUMENTS_TO");
    if (target == nullptr)
        return 2;
    const std::string partial = std::string(target) + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr)
        return 2;
    for (int index = 1; index < argc; ++index) {
        std::fputs(argv[index], file);
        std::fputc('\0', file);
    }
    char folder[4096];
    if (getcwd(folder, sizeof folder) != nullptr)
        std::fputs(folder, file);
    if (std::fclose(file) != 0 || std::rename(partial.c_str(), target) != 0)
        return 2;
    return 0;
}
