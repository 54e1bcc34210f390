/*
 * Picks byte offsets at which to cut a scenery text and reads a file cut at such offsets, so that
 * results can be compared across cuts. Each inner list from SplitsToTry suits ReadSplitAt as its
 * splits.
 */
#include "tests/support/SplitReading.h"

#include <algorithm>
#include <system_error>

#include "model/reading/ReadInParts.h"
#include "model/reading/SceneryReader.h"
#include "model/scenery/SceneryContents.h"

int ReadSplitAt(const std::string& path, const std::vector<std::uint64_t>& splits, CSceneryContents& contents)
{
    CSceneryReader reader(contents);
    std::error_code error;
    return reader.Open(path, error) ? ReadToEndInParts(reader, contents, splits).taken : 0;
}

std::vector<std::vector<std::uint64_t>> SplitsToTry(std::string_view bytes, int parts)
{
    std::vector<std::uint64_t> splits;
    const auto add = [&](std::size_t at) {
        // Offset 0 is dropped, as when there are fewer bytes than parts; the end itself may stay,
        // after a final line feed.
        if (at != std::string_view::npos && at > 0 && at <= bytes.size())
            splits.push_back(at);
    };
    for (int part = 1; part < parts; ++part) {
        const std::size_t at = bytes.size() * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
        add(at);
        if (const std::size_t lineFeed = bytes.find('\n', at); lineFeed != std::string_view::npos)
            add(lineFeed + 1);
        if (const std::size_t refPoint = bytes.find("\nRefPoint", at); refPoint != std::string_view::npos)
            add(refPoint + 1);
    }
    std::sort(splits.begin(), splits.end());
    // Neighbouring parts can find the same RefPoint; unique drops only adjacent repeats, hence the
    // sort.
    splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
    std::vector<std::vector<std::uint64_t>> tries;
    for (const std::uint64_t split : splits)
        tries.push_back({split});
    // Without splits this adds one empty list, a read at once.
    tries.push_back(splits);
    return tries;
}
