/*
 * Builds a folder with a file, a fifo and several symbolic links, then checks which way of writing
 * OutputKindOf picks for each name. The links and the fifo must exist before the table is walked,
 * because the answer depends on what a name leads to and not on its spelling alone. No output is
 * written through the names.
 */
#include "export/OutputKind.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/ScratchFile.h"

namespace {

namespace fs = std::filesystem;

// The descriptor is compared only for cases of the Descriptor way; the others leave it at -1.
struct KindCase {
    std::string name;
    OutputKind::Way way;
    int descriptor = -1;
};

// Names of the process's own descriptors lead to the descriptor, however they
// are reached; a regular file, a folder and a name not there yet are replaced;
// every other file is written as it is.
TEST(OutputKind, TellsHowANameIsWritten)
{
    const ScratchFile scratch("earlier", "map.json");
    const fs::path folder = scratch.Folder();
    // Nobody reads from this fifo, so a blocking open for writing would hang the test; the name
    // has to be judged without one.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // A relative target is resolved from the link's own folder, not from the working directory.
    fs::create_symlink("fifo", folder / "to-fifo");
    fs::create_symlink("map.json", folder / "to-file");
    fs::create_symlink("/dev/stdout", folder / "to-stdout");
    // The target is never created, so this link counts as a name that is not there yet.
    fs::create_symlink("gone", folder / "dangling");
    // Descriptor 0 in the parent's table is not this process's descriptor 0, so the number must
    // not be taken from the path alone.
    const std::string parentsTable = "/proc/" + std::to_string(::getppid()) + "/fd/0";
    const std::string ownTable = "/proc/" + std::to_string(::getpid()) + "/fd/2";

    const KindCase cases[] = {
        {"/dev/stdout", OutputKind::Descriptor, 1},
        {"/dev/stderr", OutputKind::Descriptor, 2},
        {"/dev/fd/0", OutputKind::Descriptor, 0},
        {"/proc/self/fd/1", OutputKind::Descriptor, 1},
        {"/proc/thread-self/fd/2", OutputKind::Descriptor, 2},
        {ownTable, OutputKind::Descriptor, 2},
        {(folder / "to-stdout").string(), OutputKind::Descriptor, 1},
        {parentsTable, OutputKind::InPlace},
        {"/dev/null", OutputKind::InPlace}, // looked at, never written
        {(folder / "fifo").string(), OutputKind::InPlace},
        {(folder / "to-fifo").string(), OutputKind::InPlace},
        {scratch.Path(), OutputKind::Replaced},
        {(folder / "to-file").string(), OutputKind::Replaced},
        {(folder / "new.json").string(), OutputKind::Replaced},
        {(folder / "dangling").string(), OutputKind::Replaced},
        {(folder / "missing" / "new.json").string(), OutputKind::Replaced},
        {folder.string(), OutputKind::Replaced},
    };
    for (const KindCase& c : cases) {
        const OutputKind kind = OutputKindOf(c.name);
        EXPECT_EQ(kind.way, c.way) << c.name;
        if (c.way == OutputKind::Descriptor) {
            EXPECT_EQ(kind.descriptor, c.descriptor) << c.name;
        }
    }
}

} // namespace
