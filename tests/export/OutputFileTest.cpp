#include "export/OutputFile.h"

#include <QFile>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "tests/support/ScratchFile.h"

namespace {

namespace fs = std::filesystem;

QByteArray Contents(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A write that is never committed, as when drawing fails half way, leaves the
// file as it was and nothing beside it.
TEST(OutputFile, AnUncommittedWriteLeavesTheFileAsItWas)
{
    const ScratchFile scratch("earlier", "map.json");
    const fs::path newName = scratch.Folder() / "new.json";
    for (const std::string& path : {scratch.Path(), newName.string()}) {
        COutputFile output(QString::fromStdString(path));
        ASSERT_TRUE(output.Open()) << path;
        ASSERT_EQ(output.Device().write("half a map"), 10);
    }
    EXPECT_EQ(Contents(scratch.Path()), "earlier");
    EXPECT_FALSE(fs::exists(newName));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Folder()), fs::directory_iterator()), 1);
}

// A descriptor's name writes through the descriptor, which stays open for its
// owner.
TEST(OutputFile, WritesThroughAnOpenDescriptorByItsName)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    {
        COutputFile output(QStringLiteral("/dev/fd/%1").arg(ends[1]));
        ASSERT_TRUE(output.Open()) << output.ErrorString().toStdString();
        output.Device().write("through the pipe");
        EXPECT_TRUE(output.Commit()) << output.ErrorString().toStdString();
    }
    EXPECT_NE(::fcntl(ends[1], F_GETFD), -1);
    ::close(ends[1]);
    char arrived[64] = {};
    EXPECT_EQ(::read(ends[0], arrived, sizeof arrived), 16);
    EXPECT_STREQ(arrived, "through the pipe");
    ::close(ends[0]);
}

} // namespace
