#include "model/reading/ReadInParts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

#include "model/reading/DrawingChecks.h"
#include "model/reading/ReadProgress.h"
#include "model/reading/SceneryReader.h"
#include "model/reading/SceneryTextFile.h"
#include "model/scenery/SceneryContents.h"

namespace {

// The commands a worker reads between two looks at whether it should stop,
// each look telling how far it has come.
constexpr std::uint64_t kCommandsPerStep = CReadProgress::kLinesPerReport;

// What the workers tell the calling thread of their parts.
struct WorkerProgress {
    // The bytes all workers have read, for the calling thread's reports.
    std::atomic<std::uint64_t> bytesRead{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t steps = 0;
};

// A later part: its read, and what its worker made of it.
struct Part {
    explicit Part(bool collectProblems) : reader(contents, nullptr, CReadProgress::kLinesPerReport, collectProblems) {}

    CSceneryContents contents;
    CSceneryReader reader;
    std::jthread worker;
    // Guarded by the progress's mutex.
    bool done = false;
    // Read to its stop or the end of the file, without a read error.
    bool whole = false;
};

void ReadPart(Part& part, std::uint64_t start, WorkerProgress& progress, const std::stop_token& stop)
{
    bool whole = false;
    try {
        std::uint64_t told = start;
        bool more = true;
        while (more && !stop.stop_requested()) {
            more = part.reader.ReadCommands(kCommandsPerStep);
            const std::uint64_t position = part.reader.GetPosition();
            progress.bytesRead.fetch_add(position - told, std::memory_order_relaxed);
            told = position;
            {
                const std::lock_guard lock(progress.mutex);
                ++progress.steps;
            }
            progress.changed.notify_all();
        }
        whole = !more && !part.reader.GetReadError();
    } catch (const std::exception&) {
        // Memory ran out: the read before this part reads it again, and meets
        // the shortage there if it lasts.
    }
    {
        const std::lock_guard lock(progress.mutex);
        part.done = true;
        part.whole = whole;
    }
    progress.changed.notify_all();
}

// Waits for the part's worker, telling the progress how far the whole read
// has come now, each time a part advances and once the part is done.
void WaitForPart(CSceneryReader& reader, Part& part, WorkerProgress& progress)
{
    std::unique_lock lock(progress.mutex);
    for (;;) {
        const bool done = part.done;
        const std::uint64_t stepsSeen = progress.steps;
        lock.unlock();
        reader.ReportProgress();
        if (done)
            return;
        lock.lock();
        progress.changed.wait(lock, [&] { return part.done || progress.steps != stepsSeen; });
    }
}

// Whether the first line of the part made its first object, as the RefPoint
// line at the split does in one sequential read: so no command of the part
// went without the object that one read would have given it.
bool BeginsWithItsRefPoint(const CSceneryContents& part)
{
    return !part.GetObjects().empty() && part.GetObjects().front()->GetLineNumber() == 1;
}

// Starts a worker for each split in turn, as far as the file opens again and
// threads are to be had; the parts of those that started.
std::vector<std::unique_ptr<Part>> StartParts(const CSceneryReader& reader, std::span<const std::uint64_t> splits,
                                              WorkerProgress& progress)
{
    std::vector<std::unique_ptr<Part>> parts;
    try {
        for (std::size_t i = 0; i < splits.size(); ++i) {
            auto part = std::make_unique<Part>(reader.CollectsProblems());
            std::error_code error;
            if (!part->reader.OpenRestOf(reader, splits[i], error))
                break;
            if (i + 1 < splits.size())
                part->reader.StopAt(splits[i + 1], splits.subspan(i + 2));
            Part& started = *part;
            parts.push_back(std::move(part));
            started.worker = std::jthread([&started, start = splits[i], &progress](std::stop_token stop) {
                ReadPart(started, start, progress, stop);
            });
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the reads started take the rest.
    } catch (const std::bad_alloc&) {
    }
    // A part whose worker did not start is none.
    if (!parts.empty() && !parts.back()->worker.joinable())
        parts.pop_back();
    return parts;
}

// Joins a later part to the contents.
using Join = std::function<void(CSceneryContents&& part)>;

// Joins the parts taken, in the file's order, to the first part, whose read
// goes on over every part that fails, as each later part's read does; the read
// that comes last goes on to the file's end. A part is joined once the part
// after it is taken, when no read goes on in it any more: so the contents grow
// in the file's order while the calling thread waits, and each progress report
// shows them.
PartsRead TakeParts(CSceneryReader& first, std::span<const std::uint64_t> splits,
                    std::vector<std::unique_ptr<Part>>& parts, WorkerProgress& progress, const Join& join)
{
    PartsRead read;
    CSceneryReader* last = &first;
    Part* unjoined = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = *parts[i];
        if (!last->IsStopped())
            break; // the data ended before the split
        if (last->GetPosition() == splits[i]) {
            WaitForPart(first, part, progress);
            part.worker.join();
            if (part.whole && BeginsWithItsRefPoint(part.contents)) {
                if (unjoined)
                    join(std::move(unjoined->contents));
                unjoined = &part;
                last = &part.reader;
                ++read.taken;
                continue;
            }
            // The part's memory goes back before the read before it goes on over it.
            part.contents = {};
            last->MoveStopOn();
            last->ReadToEnd();
        }
        // A block crossed the split: the read before it holds the part.
        part.worker.request_stop();
    }
    if (last->IsStopped()) {
        // A split without a part of its own, its worker not started.
        last->StopAt(CSceneryTextFile::kNoStop);
        last->ReadToEnd();
    }
    if (unjoined)
        join(std::move(unjoined->contents));
    read.readError = last->GetReadError();
    return read;
}

PartsRead ReadParts(CSceneryReader& reader, std::span<const std::uint64_t> splits, const Join& join)
{
    WorkerProgress progress;
    std::vector<std::unique_ptr<Part>> parts = StartParts(reader, splits, progress);
    if (parts.empty()) {
        reader.ReadToEnd();
        return {.taken = 0, .readError = reader.GetReadError()};
    }
    reader.CountInProgress(&progress.bytesRead);
    reader.StopAt(splits[0], splits.subspan(1));
    reader.ReadToEnd();
    const PartsRead read = TakeParts(reader, splits, parts, progress, join);
    for (auto& part : parts)
        part->worker.request_stop();
    for (auto& part : parts) {
        if (part->worker.joinable())
            part->worker.join();
    }
    reader.CountInProgress(nullptr);
    return read;
}

// The looks that only the whole drawing gives, once every part is in; then
// the problems in the order of their lines.
void FinishProblems(const CSceneryReader& reader, const CSceneryContents& contents, CReadProblems& problems)
{
    if (!reader.CollectsProblems())
        return;
    CheckDrawings(contents, problems);
    problems.SortByLine();
}

} // namespace

int PartsWanted(const ReadOptions& options)
{
    if (options.parts > 0)
        return options.parts;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(cores - 1, 2);
}

std::vector<std::uint64_t> FindSplits(const CSceneryReader& reader, const ReadOptions& options)
{
    const std::uint64_t length = reader.GetFileLength();
    std::vector<std::uint64_t> splits;
    if (length <= options.partedSize)
        return splits;
    const std::uint64_t byMinimum = length / std::max<std::uint64_t>(options.minPartSize, 1);
    const auto parts = static_cast<std::uint64_t>(std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(PartsWanted(options)), 1, std::max<std::uint64_t>(byMinimum, 1)));
    const std::uint64_t share = length / parts;
    for (std::uint64_t part = 1; part < parts; ++part) {
        const std::uint64_t split = reader.FindRefPointLine(share * part, share * (part + 1));
        if (split != 0 && (splits.empty() || split > splits.back()))
            splits.push_back(split);
    }
    return splits;
}

PartsRead ReadToEndInParts(CSceneryReader& reader, CSceneryContents& contents, std::span<const std::uint64_t> splits)
{
    const PartsRead read = ReadParts(reader, splits,
                                     [&](CSceneryContents&& part) { contents.AppendLaterPart(std::move(part)); });
    FinishProblems(reader, contents, contents.m_problems);
    return read;
}
