#include "model/reading/TwoPartRead.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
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

// The commands the worker reads between two looks at whether it should stop,
// each look telling how far it has come.
constexpr std::uint64_t kCommandsPerStep = CReadProgress::kLinesPerReport;

// What the worker tells the calling thread of its read of the rest.
struct RestProgress {
    std::atomic<std::uint64_t> bytesRead{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t steps = 0;
    bool done = false;
    // Read to the end of the file, without a read error.
    bool whole = false;
};

void ReadRest(CSceneryReader& reader, std::uint64_t start, RestProgress& progress, const std::stop_token& stop)
{
    bool whole = false;
    try {
        bool more = true;
        while (more && !stop.stop_requested()) {
            more = reader.ReadCommands(kCommandsPerStep);
            progress.bytesRead.store(reader.GetPosition() - start, std::memory_order_relaxed);
            {
                const std::lock_guard lock(progress.mutex);
                ++progress.steps;
            }
            progress.changed.notify_one();
        }
        whole = !more && !reader.GetReadError();
    } catch (const std::exception&) {
        // Memory ran out: the calling thread reads the rest again, and meets
        // the shortage there if it lasts.
    }
    {
        const std::lock_guard lock(progress.mutex);
        progress.done = true;
        progress.whole = whole;
    }
    progress.changed.notify_one();
}

// Waits for the worker, telling the progress how far the whole read has come
// each time the rest advances.
void WaitForRest(CSceneryReader& reader, RestProgress& progress)
{
    std::unique_lock lock(progress.mutex);
    std::uint64_t stepsSeen = progress.steps;
    while (!progress.done) {
        progress.changed.wait(lock, [&] { return progress.done || progress.steps != stepsSeen; });
        stepsSeen = progress.steps;
        lock.unlock();
        reader.ReportProgress();
        lock.lock();
    }
}

// Whether the first line of the rest made its first object, as the RefPoint
// line at the split does in one sequential read: so no command of the rest
// went without the object that one read would have given it.
bool BeginsWithItsRefPoint(const CSceneryContents& rest)
{
    return !rest.GetObjects().empty() && rest.GetObjects().front()->GetLineNumber() == 1;
}

} // namespace

std::uint64_t FindSplit(const CSceneryReader& reader, std::uint64_t twoPartSize)
{
    const std::uint64_t length = reader.GetFileLength();
    if (length <= twoPartSize)
        return 0;
    return reader.FindRefPointLine(length / 2, length / 4 * 3);
}

namespace {

// Joins the rest to the contents.
using Join = std::function<void(CSceneryContents&& rest)>;

bool ReadParts(CSceneryReader& reader, std::uint64_t split, const Join& join)
{
    if (split == 0) {
        reader.ReadToEnd();
        return false;
    }
    CSceneryContents rest;
    CSceneryReader restReader(rest, nullptr, CReadProgress::kLinesPerReport, reader.CollectsProblems());
    std::error_code error;
    RestProgress progress;
    std::jthread worker;
    try {
        if (restReader.OpenRestOf(reader, split, error))
            worker = std::jthread([&](std::stop_token stop) { ReadRest(restReader, split, progress, stop); });
    } catch (const std::system_error&) {
        // No thread to be had: one read does it all.
    }
    if (!worker.joinable()) {
        reader.ReadToEnd();
        return false;
    }

    reader.CountInProgress(&progress.bytesRead);
    reader.StopAt(split);
    reader.ReadToEnd();
    const bool stoppedAtSplit = reader.IsStopped() && reader.GetPosition() == split;
    if (stoppedAtSplit)
        WaitForRest(reader, progress);
    worker.request_stop();
    worker.join();
    reader.CountInProgress(nullptr);
    if (stoppedAtSplit && progress.whole && BeginsWithItsRefPoint(rest)) {
        join(std::move(rest));
        return true;
    }
    // The rest's memory goes back before the read goes on over the rest.
    rest = {};
    reader.StopAt(CSceneryTextFile::kNoStop);
    reader.ReadToEnd();
    return false;
}

// The looks that only the whole drawing gives, once both parts are in; then
// the problems in the order of their lines.
void FinishProblems(const CSceneryReader& reader, const CSceneryContents& contents, CReadProblems& problems)
{
    if (!reader.CollectsProblems())
        return;
    CheckDrawings(contents, problems);
    problems.SortByLine();
}

} // namespace

bool ReadToEndInTwoParts(CSceneryReader& reader, CSceneryContents& contents, std::uint64_t split)
{
    const bool restTaken = ReadParts(reader, split,
                                     [&](CSceneryContents&& rest) { contents.AppendLaterPart(std::move(rest)); });
    FinishProblems(reader, contents, contents.m_problems);
    return restTaken;
}
