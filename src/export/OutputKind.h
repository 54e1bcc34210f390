#pragma once

#include <filesystem>

// How a file that a user names for output is reached.
struct OutputKind {
    enum Way {
        // A regular file or a name that does not exist yet: written whole beside
        // it, then renamed over it.
        Replaced,
        // Any other existing file (a device, a FIFO, a socket, a terminal, a
        // descriptor of another process): opened and written as it is.
        InPlace,
        // One of this process's own open descriptors, named as /dev/stdout,
        // /dev/stderr, /dev/fd/N or /proc/self/fd/N: written through that
        // descriptor, so that a redirection's position and append mode hold.
        Descriptor,
    };
    Way way = Replaced;
    int descriptor = -1; // for Descriptor
};

// Looks at the file the name stands for now. A name that cannot be looked at (a
// folder that does not exist, one that may not be searched) counts as new, and
// a folder as a file to replace: the replacing writer refuses both with the
// reason.
OutputKind OutputKindOf(const std::filesystem::path& name);
