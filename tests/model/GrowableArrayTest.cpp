/*
 * Checks that the array's length and the entries it stores are separate: an entry not yet written
 * counts in size() but lies outside begin() to end() and reads as zero. Written entries are then
 * carried through growth, trimming, copy and move before the array is shortened.
 */
#include "GrowableArray.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Entry {
    double value;
    int flag;
    bool operator==(const Entry&) const = default;
};

TEST(GrowableArray, EntriesNotWrittenReadAsZeroAndTakeNoMemory)
{
    CGrowableArray<Entry> table(30);
    const CGrowableArray<Entry>& readOnly = table;
    EXPECT_EQ(table.size(), 30u);
    EXPECT_EQ(readOnly[29], (Entry{0.0, 0}));
    EXPECT_EQ(table.begin(), table.end());

    table[2] = {2.5, 1};
    EXPECT_EQ(table.end() - table.begin(), 3);
    EXPECT_EQ(readOnly[0], (Entry{0.0, 0}));
    EXPECT_EQ(readOnly[2], (Entry{2.5, 1}));
    EXPECT_EQ(static_cast<std::vector<Entry>>(table).size(), 30u);
}

TEST(GrowableArray, KeepsEntriesThroughGrowthCopiesAndTrimming)
{
    CGrowableArray<Entry> table;
    for (int i = 0; i < 1000; ++i) {
        // Growth comes in steps of ten, at i = 0, 10, 20 and so on up to 990, so the length ends
        // at exactly 1000.
        if (static_cast<std::size_t>(i) == table.size())
            table.SetSize(table.size() + 10);
        table[static_cast<std::size_t>(i)] = {i * 0.5, i};
    }
    table.FreeExtra();
    const CGrowableArray<Entry> copy = table;
    CGrowableArray<Entry> moved = std::move(table);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(copy[static_cast<std::size_t>(i)], (Entry{i * 0.5, i}));
        EXPECT_EQ(moved[static_cast<std::size_t>(i)], (Entry{i * 0.5, i}));
    }
    EXPECT_EQ(copy.size(), 1000u);

    // A smaller length drops the entries beyond it; growing again brings zeros.
    moved.SetSize(5);
    // Entry 5 held {2.5, 5} before the cut, so a zero there shows that the old value was dropped.
    moved.SetSize(10);
    const CGrowableArray<Entry>& readOnly = moved;
    EXPECT_EQ(readOnly[4], (Entry{2.0, 4}));
    EXPECT_EQ(readOnly[5], (Entry{0.0, 0}));
}

} // namespace
