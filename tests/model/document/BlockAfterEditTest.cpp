/*
 * Checks that FindBlockAfterEdit finds, in the read of an edited file, the block that was selected
 * in the read before the edit. Each case is joined into two scratch files, each opened in its own
 * document, and the line of the block found is compared with the expected one. The edits fall
 * above, below and inside the selected block, or remove or move it.
 */
#include "model/document/BlockAfterEdit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFile.h"

namespace {

// A block of its own reference point, drawing a line of that length east.
std::string Block(int seconds, int length = 10)
{
    return "RefPoint N1d0m" + std::to_string(seconds) + "s E1d0m0s 0 1.0\nMoveTo 0 0 0\nDrawTo "
        + std::to_string(length) + " 0 0\n";
}

struct EditCase {
    const char* name;
    std::vector<std::string> before;
    // Counts blocks from 0, whereas foundLine counts lines from 1.
    std::size_t selected;
    std::vector<std::string> after;
    // The line of the block found in the later read; -1 for none.
    int foundLine;
};

// GoogleTest picks up this overload to show a case by its name.
void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return text;
}

class BlockAfterEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(BlockAfterEditTest, FindsTheSelectedBlockByWhatItIs)
{
    const EditCase& c = GetParam();
    const ScratchFile before(Joined(c.before));
    const ScratchFile after(Joined(c.after));
    CDaltrixDoc first;
    CDaltrixDoc second;
    ASSERT_TRUE(first.OnOpenDocument(before.Path()));
    ASSERT_TRUE(second.OnOpenDocument(after.Path()));
    const CSceneryObject* found = FindBlockAfterEdit(first.GetObjects(), c.selected, second.GetObjects());
    EXPECT_EQ(found ? found->GetLineNumber() : -1, c.foundLine);
}

// Takes up a line without opening a block, so it shifts the line numbers of the blocks after it.
const std::string kNote = "; a note\n";

INSTANTIATE_TEST_SUITE_P(
    Table, BlockAfterEditTest,
    testing::Values(
        EditCase{"Unchanged", {Block(0), Block(5), Block(9)}, 1, {Block(0), Block(5), Block(9)}, 4},
        EditCase{"ALineAddedAbove", {Block(0), Block(5), Block(9)}, 1, {kNote, Block(0), Block(5), Block(9)}, 5},
        EditCase{"ALineRemovedAbove", {kNote, Block(0), Block(5)}, 1, {Block(0), Block(5)}, 4},
        EditCase{"ALineAddedBelow", {Block(0), Block(5)}, 0, {Block(0), kNote, Block(5)}, 1},
        EditCase{"TheBlockBeforeRemoved", {Block(0), Block(5), Block(9)}, 1, {Block(5), Block(9)}, 1},
        EditCase{"ABlockAddedAbove", {Block(0), Block(5), Block(9)}, 2, {Block(0), Block(7), Block(5), Block(9)}, 10},
        EditCase{
            "TheBlockEditedInside", {Block(0), Block(5), Block(9)}, 1, {kNote, Block(0), Block(5, 20), Block(9)}, 5},
        EditCase{"TheBlockEditedInsideAndABlockAddedBeforeIt",
                 {Block(0), Block(5), Block(9)},
                 1,
                 {Block(0), Block(7), Block(5, 20), Block(9)},
                 7},
        EditCase{"ItsRefPointLineEdited", {Block(0), Block(5), Block(9)}, 1, {kNote, Block(0), Block(6), Block(9)}, 5},
        EditCase{"TheLastBlockEdited", {Block(0), Block(5)}, 1, {kNote, Block(0), Block(6)}, 5},
        EditCase{"TheFirstBlockEdited", {Block(0), Block(5)}, 0, {kNote, Block(1), Block(5)}, 2},
        EditCase{"OneOfThreeAlikeStaysInItsPlace",
                 {Block(0), Block(0), Block(0)},
                 1,
                 {kNote, kNote, Block(0), Block(0), Block(0)},
                 6},
        EditCase{"TheBlockRemoved", {Block(0), Block(5), Block(9)}, 1, {Block(0), Block(9)}, -1},
        EditCase{"EveryBlockRemoved", {Block(0), Block(5)}, 1, {kNote}, -1},
        EditCase{"TheBlockMovedBelowAnother", {Block(0), Block(5), Block(9)}, 0, {Block(5), Block(0), Block(9)}, 4}),
    CaseName());

} // namespace
