// What -o does with each kind of file it is given: a regular file or a new name
// is replaced whole, anything else is written as it is and keeps its kind and
// mode, and a target that cannot be written is refused with its name and
// status 3, leaving nothing behind.

#include <QFile>
#include <QProcess>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <variant>

#include "model/document/DaltrixDoc.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFile.h"
#include "tools/render/JsonDump.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kCannotWrite = 3;

std::string ExpectedJson(const std::string& path)
{
    CDaltrixDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(path));
    std::ostringstream out;
    WriteJson(out, doc);
    return out.str();
}

QByteArray Contents(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const fs::path& path, std::string_view bytes, mode_t mode)
{
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// The file's kind and mode, of the name itself (a link stays a link) and of what
// it leads to.
struct KindAndMode {
    mode_t name = 0;
    mode_t file = 0;
    bool operator==(const KindAndMode&) const = default;
};

std::optional<KindAndMode> KindAndModeOf(const fs::path& path)
{
    struct stat name {};
    struct stat file {};
    if (::lstat(path.c_str(), &name) != 0 || ::stat(path.c_str(), &file) != 0)
        return std::nullopt;
    return KindAndMode{name.st_mode, file.st_mode};
}

void PrintTo(const KindAndMode& kind, std::ostream* out)
{
    *out << std::oct << "name " << kind.name << ", file " << kind.file << std::dec;
}

std::set<fs::path> Listing(const fs::path& folder)
{
    std::set<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries.insert(entry.path());
    return entries;
}

// Reads what a writer sends through a descriptor, on a thread of its own, as
// the program at the other end of a pipe or a terminal would: until the writer
// closes its end, or until, once the writer has ended, a wait brings nothing.
class Reader {
public:
    explicit Reader(int descriptor) : m_descriptor(descriptor), m_thread([this] { Read(); }) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader()
    {
        if (m_thread.joinable())
            Finish();
        ::close(m_descriptor);
    }

    QByteArray Finish()
    {
        m_writerEnded = true;
        m_thread.join();
        return m_arrived;
    }

private:
    void Read()
    {
        constexpr int kWaitMilliseconds = 200;
        for (;;) {
            const bool writerEnded = m_writerEnded;
            pollfd wait{m_descriptor, POLLIN, 0};
            if (::poll(&wait, 1, kWaitMilliseconds) <= 0) {
                if (writerEnded)
                    return;
                continue;
            }
            char block[4096];
            const ssize_t count = ::read(m_descriptor, block, sizeof block);
            if (count <= 0)
                return;
            m_arrived.append(block, count);
        }
    }

    int m_descriptor;
    QByteArray m_arrived;
    std::atomic<bool> m_writerEnded = false;
    std::thread m_thread;
};

// A pseudo-terminal of the test's own, raw so that the bytes arrive as they are
// written. The test holds the terminal's end open too, so that its reader waits
// for bytes rather than seeing it hung up.
class Terminal {
public:
    Terminal()
    {
        const int controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0)
            return;
        termios settings{};
        if (::grantpt(controller) != 0 || ::unlockpt(controller) != 0 || ::tcgetattr(controller, &settings) != 0) {
            ::close(controller);
            return;
        }
        ::cfmakeraw(&settings);
        ::tcsetattr(controller, TCSANOW, &settings);
        m_path = ::ptsname(controller);
        m_terminal = ::open(m_path.c_str(), O_RDWR | O_NOCTTY);
        m_reader = std::make_unique<Reader>(controller);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal()
    {
        m_reader.reset();
        if (m_terminal >= 0)
            ::close(m_terminal);
    }

    bool Made() const { return m_terminal >= 0; }
    const fs::path& Path() const { return m_path; }
    QByteArray Finish() { return m_reader->Finish(); }

private:
    fs::path m_path;
    int m_terminal = -1;
    std::unique_ptr<Reader> m_reader;
};

using Arrival = std::function<std::optional<QByteArray>(const QByteArray& out)>;

struct Target {
    Target(QString argument, fs::path kept, Arrival arrived)
        : argument(std::move(argument)), kept(std::move(kept)), arrived(std::move(arrived))
    {
    }

    QString argument; // what -o is given
    fs::path kept; // the file that keeps its kind and mode; empty for the process's standard output
    // What reached the target once the tool has ended, given the tool's standard
    // output; none for a device that keeps nothing.
    Arrival arrived;
    QString standardOutputFile; // the tool's standard output appends to this file
    bool withoutRoot = false; // the tool runs as the user nobody when the test runs as root
    QByteArray before; // what arrived lies after these bytes
};

struct OutputCase {
    const char* name;
    // Makes the target in the scratch folder; gives the reason to skip the case
    // where this machine cannot make it.
    std::function<std::variant<Target, std::string>(const ScratchFile&)> make;
    int status;
    const char* reason; // for a failure: why, after "cannot write TARGET: "
};

void PrintTo(const OutputCase& c, std::ostream* out)
{
    *out << c.name;
}

QString Name(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

Target FileTarget(const fs::path& path)
{
    return Target(Name(path), path, [path](const QByteArray&) { return std::optional(Contents(path)); });
}

// A private node of the kernel's device, made in the scratch folder: the
// system's own nodes are never written by the tests.
std::variant<Target, std::string> DeviceNode(const ScratchFile& scratch, const char* name, unsigned minor)
{
    const fs::path path = scratch.Folder() / name;
    if (::mknod(path.c_str(), S_IFCHR | 0640, ::makedev(1, minor)) != 0)
        return std::string("cannot make a device node here: ") + std::strerror(errno);
    const int probe = ::open(path.c_str(), O_WRONLY);
    if (probe < 0)
        return std::string("the scratch folder's device nodes cannot be opened: ") + std::strerror(errno);
    ::close(probe);
    return Target{Name(path), path, [](const QByteArray&) { return std::optional<QByteArray>(); }};
}

Target StandardOutput(const QString& argument)
{
    return Target(argument, {}, [](const QByteArray& out) { return std::optional(out); });
}

// Whether the user nobody can run the program and read the input, tried by a
// child that has given up root.
bool NobodyCanRunOn(const fs::path& program, const fs::path& input)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const bool can = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::access(program.c_str(), X_OK) == 0
            && ::access(input.c_str(), R_OK) == 0;
        ::_exit(can ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DaltrixRenderOutput : public testing::TestWithParam<OutputCase> {
protected:
    struct Run {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    Run RunTool(const QString& program, const Target& target, const ScratchFile& scratch)
    {
        QProcess process;
        process.setWorkingDirectory(Name(scratch.Folder()));
        if (!target.standardOutputFile.isEmpty())
            process.setStandardOutputFile(target.standardOutputFile, QIODevice::Append);
        if (target.withoutRoot && ::geteuid() == 0) {
            process.setChildProcessModifier([] {
                if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    ::_exit(125);
            });
        }
        // Most of the names tell no format.
        process.start(program,
                      {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("-o"), target.argument,
                       Name(scratch.Path())});
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_NE(process.exitCode(), 125) << "cannot become the user nobody";
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
};

TEST_P(DaltrixRenderOutput, WritesEachKindOfTargetAsItIs)
{
    const OutputCase& c = GetParam();
    const ScratchFile scratch("", "input.txt");
    fs::copy_file(DALTRIX_TEST_DATA "/worked-example.txt", scratch.Path(), fs::copy_options::overwrite_existing);
    // Others may look into the folder: the case without root reads the input.
    ASSERT_EQ(::chmod(scratch.Folder().c_str(), 0755), 0);
    const QByteArray json = QByteArray::fromStdString(ExpectedJson(scratch.Path()));

    auto made = c.make(scratch);
    if (const auto* skip = std::get_if<std::string>(&made))
        GTEST_SKIP() << *skip;
    const Target& target = std::get<Target>(made);
    const std::optional<KindAndMode> kindBefore = KindAndModeOf(target.kept);
    const std::set<fs::path> listingBefore = Listing(scratch.Folder());

    // The build's folder may be closed to others: the user nobody runs a copy
    // of the tool from a temporary folder of its own.
    QString program = QStringLiteral(DALTRIX_RENDER);
    std::optional<ScratchFile> copy;
    if (target.withoutRoot && ::geteuid() == 0) {
        copy.emplace("", "daltrix-render");
        fs::copy_file(DALTRIX_RENDER, copy->Path(), fs::copy_options::overwrite_existing);
        ASSERT_EQ(::chmod(copy->Folder().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(copy->Path().c_str(), 0755), 0);
        if (!NobodyCanRunOn(copy->Path(), scratch.Path()))
            GTEST_SKIP() << "the user nobody cannot reach " << copy->Path() << " or " << scratch.Path()
                         << ": the temporary folder is closed to others";
        program = Name(copy->Path());
    }

    const Run run = RunTool(program, target, scratch);
    const std::optional<QByteArray> arrived = target.arrived(run.out);

    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    if (c.status == 0) {
        EXPECT_EQ(run.err, "");
        if (arrived) {
            EXPECT_EQ(*arrived, target.before + json);
        }
    } else {
        EXPECT_EQ(run.err.toStdString(),
                  "daltrix-render: cannot write " + target.argument.toStdString() + ": " + c.reason + "\n");
        if (arrived) {
            EXPECT_EQ(*arrived, target.before);
        }
    }

    // A new name becomes a regular file with the mode that new files get.
    std::set<fs::path> listingAfter = Listing(scratch.Folder());
    if (!target.kept.empty()) {
        if (kindBefore) {
            EXPECT_EQ(KindAndModeOf(target.kept), kindBefore);
        } else if (c.status == 0) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            const mode_t regular = S_IFREG | (0666 & ~mask);
            EXPECT_EQ(KindAndModeOf(target.kept), (KindAndMode{regular, regular}));
            listingAfter.erase(target.kept);
        }
    }
    // Nothing is left behind: no file named "-", no temporary file.
    EXPECT_EQ(listingAfter, listingBefore);
}

const OutputCase kOutputCases[] = {
    {"DeviceNode", [](const ScratchFile& s) { return DeviceNode(s, "null", 3); }, 0, ""},
    {"FullDevice", [](const ScratchFile& s) { return DeviceNode(s, "full", 7); }, kCannotWrite,
     "No space left on device"},
    {"FifoWithAReader",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         const fs::path path = s.Folder() / "fifo";
         if (::mkfifo(path.c_str(), 0640) != 0)
             return std::string("cannot make a FIFO here: ") + std::strerror(errno);
         // Open before the writer comes, as a reader waiting at the other end is.
         auto reader = std::make_shared<Reader>(::open(path.c_str(), O_RDONLY | O_NONBLOCK));
         return Target{Name(path), path, [reader](const QByteArray&) { return std::optional(reader->Finish()); }};
     },
     0, ""},
    {"Terminal",
     [](const ScratchFile&) -> std::variant<Target, std::string> {
         auto terminal = std::make_shared<Terminal>();
         if (!terminal->Made())
             return std::string("cannot make a pseudo-terminal: ") + std::strerror(errno);
         return Target{Name(terminal->Path()), terminal->Path(),
                       [terminal](const QByteArray&) { return std::optional(terminal->Finish()); }};
     },
     0, ""},
    {"StandardOutputByDevStdout", [](const ScratchFile&) { return StandardOutput("/dev/stdout"); }, 0, ""},
    {"StandardOutputByDash", [](const ScratchFile&) { return StandardOutput("-"); }, 0, ""},
    // A redirection that appends keeps what the file held, and the file itself.
    {"StandardOutputAppendingToAFile",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         const fs::path path = s.Folder() / "log";
         Write(path, "earlier\n", 0640);
         Target target = FileTarget(path);
         target.argument = QStringLiteral("/proc/self/fd/1");
         target.standardOutputFile = Name(path);
         target.before = "earlier\n";
         return target;
     },
     0, ""},
    {"SymlinkToAFileOfMode640",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         Write(s.Folder() / "map.json", "earlier\n", 0640);
         fs::create_symlink("map.json", s.Folder() / "link.json");
         return FileTarget(s.Folder() / "link.json");
     },
     0, ""},
    {"RegularFileOfMode640",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         Write(s.Folder() / "map.json", "earlier\n", 0640);
         return FileTarget(s.Folder() / "map.json");
     },
     0, ""},
    {"NewName",
     [](const ScratchFile& s) { return std::variant<Target, std::string>(FileTarget(s.Folder() / "new.json")); }, 0,
     ""},
    {"Folder",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         fs::create_directory(s.Folder() / "maps");
         return FileTarget(s.Folder() / "maps");
     },
     kCannotWrite, "Filename refers to a directory"},
    {"NewNameInAReadOnlyFolder",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         const fs::path folder = s.Folder() / "read-only";
         fs::create_directory(folder);
         ::chmod(folder.c_str(), 0555);
         Target target = FileTarget(folder / "new.json");
         target.withoutRoot = true;
         return target;
     },
     kCannotWrite, "Permission denied"},
    // A socket cannot be opened as a file: it is refused, and stays.
    {"SocketPath",
     [](const ScratchFile& s) -> std::variant<Target, std::string> {
         const fs::path path = s.Folder() / "socket";
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.string().size() >= sizeof address.sun_path)
             return std::string("the scratch folder's name is too long for a socket");
         std::strcpy(address.sun_path, path.c_str());
         const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         ::close(listener);
         if (!bound)
             return std::string("cannot make a socket here: ") + std::strerror(errno);
         return Target{Name(path), path, [](const QByteArray&) { return std::optional<QByteArray>(); }};
     },
     kCannotWrite, "No such device or address"},
};

INSTANTIATE_TEST_SUITE_P(Table, DaltrixRenderOutput, testing::ValuesIn(kOutputCases), CaseName());

} // namespace
