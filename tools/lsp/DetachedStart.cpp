/*
 * Builds a null-terminated argument array, redirects standard input and output, and spawns the
 * program; standard error stays shared with the caller.
 */
#include "tools/lsp/DetachedStart.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

bool StartDetached(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char*> argv;
    // The pointers borrow the caller's strings, which outlive the spawn call.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The protocol's channel is the server's alone: the program gets none of it.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The result is an error number, not -1 with errno. The child's id is dropped: main ignores
    // SIGCHLD, so an ended child leaves no zombie.
    const int error = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}
