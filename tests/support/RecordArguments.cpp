// Stands in for the user's editor: adds one record of how it was started to the
// file that RECORD_ARGUMENTS_TO names. A record is the number of arguments, each
// argument and the working folder, each ended by a NUL. It goes in one write to
// the end of the file, so that a reader sees a start whole or not at all.
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* target = std::getenv("RECORD_ARGUMENTS_TO");
    if (target == nullptr)
        return 2;
    std::string record = std::to_string(argc - 1);
    record += '\0';
    for (int index = 1; index < argc; ++index) {
        record += argv[index];
        record += '\0';
    }
    char folder[4096];
    if (getcwd(folder, sizeof folder) != nullptr)
        record += folder;
    record += '\0';
    const int file = open(target, O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (file < 0)
        return 2;
    const bool written = write(file, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    return close(file) == 0 && written ? 0 : 2;
}
