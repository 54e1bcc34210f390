/*
 * Checks a table that has a length but stores entries just up to the highest one written, and the
 * arena that can hold the storage of several such tables. Fill and ExpectFilled write and compare
 * tagged entries while tables grow, move, shrink and are copied. The last test calls the arena
 * directly and asks the address sanitizer which bytes may be touched. In the tests with tables,
 * UseArena comes before the first write, and the arena is declared before its tables so that it is
 * destroyed after them.
 */
#include "model/scenery/GrowableArray.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>
#include <vector>

namespace {

// Takes 16 bytes where a double is aligned to 8, four of them padding; the memory sizes in the
// tests below count on that. The comparison goes member by member, so the padding has no part in
// it.
struct Entry {
    double value;
    int flag;
    bool operator==(const Entry&) const = default;
};

TEST(GrowableArray, EntriesNotWrittenReadAsZeroAndTakeNoMemory)
{
    CGrowableArray<Entry> table(30);
    // Reading through a const reference leaves the table as it is: after the read of entry 29,
    // begin() still equals end(). Access through the table itself extends the stored range, so
    // writing entry 2 makes it three long.
    const CGrowableArray<Entry>& readOnly = table;
    EXPECT_EQ(table.size(), 30u);
    EXPECT_EQ(readOnly[29], (Entry{0.0, 0}));
    EXPECT_EQ(table.begin(), table.end());

    table[2] = {2.5, 1};
    EXPECT_EQ(table.end() - table.begin(), 3);
    EXPECT_EQ(readOnly[0], (Entry{0.0, 0}));
    EXPECT_EQ(readOnly[2], (Entry{2.5, 1}));
    // The vector gets the full length, with zeros for the 27 entries that were not stored.
    EXPECT_EQ(static_cast<std::vector<Entry>>(table).size(), 30u);
}

TEST(GrowableArray, KeepsEntriesThroughGrowthCopiesAndTrimming)
{
    CGrowableArray<Entry> table;
    for (int i = 0; i < 1000; ++i) {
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
    // Entry 5 held {2.5, 5} before the cut. It must read as zero now, even if its old bytes are
    // still in memory.
    moved.SetSize(10);
    const CGrowableArray<Entry>& readOnly = moved;
    EXPECT_EQ(readOnly[4], (Entry{2.0, 4}));
    EXPECT_EQ(readOnly[5], (Entry{0.0, 0}));
}

} // namespace

namespace {

// Writes from entry 0 on and lengthens the table by ten whenever the index reaches its length, so
// 37 entries leave a length of 40. The tag goes into both members, so an entry that strays in from
// another table does not compare equal.
void Fill(CGrowableArray<Entry>& table, int count, int tag)
{
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) == table.size())
            table.SetSize(table.size() + 10);
        table[static_cast<std::size_t>(i)] = {i * 0.5 + tag, tag};
    }
}

void ExpectFilled(const CGrowableArray<Entry>& table, int count, int tag)
{
    // Compares the stored range, not size(), which may be up to nine more after Fill. A failed
    // ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(table.end() - table.begin(), count);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(table[static_cast<std::size_t>(i)], (Entry{i * 0.5 + tag, tag})) << tag << ' ' << i;
}

TEST(GrowableArray, TablesInAnArenaKeepTheirEntries)
{
    CTableArena arena;
    // Tables filled one after another, as the reader fills them, then a table
    // before the last that grows and must move, and a copy out of the arena.
    std::vector<CGrowableArray<Entry>> tables(50);
    for (int t = 0; t < 50; ++t) {
        tables[static_cast<std::size_t>(t)].UseArena(&arena);
        // The counts run from 0 for table 0 to 49 * 37 = 1813, so an empty table is among them.
        Fill(tables[static_cast<std::size_t>(t)], t * 37 % 2000, t);
        tables[static_cast<std::size_t>(t)].FreeExtra();
    }
    Fill(tables[3], 5000, 3);
    tables[7].FreeExtra();
    CGrowableArray<Entry> copy = tables[20];
    for (int t = 0; t < 50; ++t) {
        const int count = t == 3 ? 5000 : t * 37 % 2000;
        ExpectFilled(tables[static_cast<std::size_t>(t)], count, t);
    }
    ExpectFilled(copy, 20 * 37 % 2000, 20);
    // The tables go first because their entries lie in the memory that Release gives up.
    tables.clear();
    arena.Release();
    ExpectFilled(copy, 20 * 37 % 2000, 20);
}

TEST(GrowableArray, TheLastTableOfAnArenaGrowsInPlaceWhileItsBlockHasRoom)
{
    CTableArena arena;
    CGrowableArray<Entry> table;
    table.UseArena(&arena);
    Fill(table, 1, 1);
    const Entry* first = table.begin();
    Fill(table, 8000, 1); // 128 KB, within the arena's first block
    EXPECT_EQ(table.begin(), first);
    ExpectFilled(table, 8000, 1);
    // 1.6 MB may need another block, so the entries are compared but not the address.
    Fill(table, 100000, 1);
    ExpectFilled(table, 100000, 1);
}

TEST(GrowableArray, EntriesNotWrittenReadAsZeroInMemoryUsedBefore)
{
    CTableArena arena;
    CGrowableArray<Entry> first;
    first.UseArena(&arena);
    Fill(first, 100, 1);
    first.SetSize(0);
    first.FreeExtra(); // gives its memory back to the arena, which hands it out again
    CGrowableArray<Entry> second(200);
    second.UseArena(&arena);
    // Writing entry 150 stores 0 to 149 as well. The memory may still hold the hundred entries of
    // the first table, so the gap must be cleared explicitly.
    second[150] = {1.0, 1};
    const CGrowableArray<Entry>& readOnly = second;
    for (std::size_t i = 0; i < 150; ++i)
        ASSERT_EQ(readOnly[i], (Entry{0.0, 0})) << i;
    EXPECT_EQ(readOnly[150], (Entry{1.0, 1}));
}

TEST(GrowableArray, AnArenaHoldsAGrowingTableOnce)
{
    CTableArena arena;
    CGrowableArray<Entry> table;
    table.UseArena(&arena);
    Fill(table, 3'000'000, 4); // 48 MB in storage of 64 MB, grown from a block of 2 MB
    ExpectFilled(table, 3'000'000, 4);
    // The limit is 67,108,864 bytes for 48,000,000 in use: the smaller storage the table grew out
    // of cannot be held beside the final one.
    EXPECT_LE(arena.GetMemoryHeld(), std::size_t{64} << 20);
}

TEST(GrowableArray, AnArenaTakesTablesLargerThanItsBlocks)
{
    CTableArena arena;
    CGrowableArray<Entry> small;
    small.UseArena(&arena);
    Fill(small, 10, 2);
    CGrowableArray<Entry> large;
    large.UseArena(&arena);
    Fill(large, 3'000'000, 5); // 48 MB, more than one block of the arena
    ExpectFilled(small, 10, 2);
    ExpectFilled(large, 3'000'000, 5);
}

// Under the address sanitizer a table's bytes are all that may be touched in an
// arena, as on the heap, whatever the table's moves.
TEST(TableArena, OnlyTheTablesMayBeTouched)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "needs the address sanitizer";
#else
    CTableArena arena;
    // The two middle arguments are both the present size of the block in the calls here, zero for
    // a new one. 100 is no multiple of eight, so the limit must hold inside one of the sanitizer's
    // eight-byte groups.
    auto* first = static_cast<char*>(arena.Reallocate(nullptr, 0, 0, 100));
    EXPECT_FALSE(__asan_address_is_poisoned(first + 99));
    EXPECT_TRUE(__asan_address_is_poisoned(first + 100));

    // Lies behind the first block, which therefore cannot grow where it is and has to move in the
    // next call.
    auto* second = static_cast<char*>(arena.Reallocate(nullptr, 0, 0, 40));
    auto* moved = static_cast<char*>(arena.Reallocate(first, 100, 100, 300));
    EXPECT_NE(moved, first);
    EXPECT_TRUE(__asan_address_is_poisoned(first));
    EXPECT_FALSE(__asan_address_is_poisoned(second + 39));
    EXPECT_FALSE(__asan_address_is_poisoned(moved + 299));
    EXPECT_TRUE(__asan_address_is_poisoned(moved + 300));

    EXPECT_EQ(arena.Reallocate(moved, 300, 300, 120), moved); // the last block shrinks in place
    EXPECT_TRUE(__asan_address_is_poisoned(moved + 120));
    auto* grown = static_cast<char*>(arena.Reallocate(moved, 120, 120, std::size_t{3} << 20));
    EXPECT_FALSE(__asan_address_is_poisoned(grown + (std::size_t{3} << 20) - 1));
    EXPECT_TRUE(__asan_address_is_poisoned(grown + (std::size_t{3} << 20)));
    // A new size of zero gives the block back and returns null; its bytes may not be touched
    // afterwards.
    EXPECT_EQ(arena.Reallocate(second, 40, 40, 0), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(second));
#endif
}

} // namespace
