/*
 * Checks the mapping between the lines an editor shows and those the reader counts, where one long
 * line may be read as several. CEditorLines is given the reader lines that continue the one
 * before, and Append adds those of a later part, shifted by the lines before it.
 */
#include "model/scenery/EditorLines.h"

#include <gtest/gtest.h>

namespace {

// Editor lines 1..5; line 2 is read as reader lines 2, 3 and 4, line 4 as 6
// and 7: reader lines 1 2 3 4 5 6 7 8 are editor lines 1 2 2 2 3 4 4 5.
CEditorLines TwoLongLines()
{
    CEditorLines lines;
    lines.AddContinuation(3);
    lines.AddContinuation(4);
    lines.AddContinuation(7);
    return lines;
}

TEST(EditorLines, EveryReaderLineHasItsEditorLineAndBack)
{
    const CEditorLines lines = TwoLongLines();
    const int editor[] = {1, 2, 2, 2, 3, 4, 4, 5};
    for (int reader = 1; reader <= 8; ++reader)
        EXPECT_EQ(lines.EditorLine(reader), editor[reader - 1]) << "reader line " << reader;
    const int firstPart[] = {1, 2, 5, 6, 8};
    for (int line = 1; line <= 5; ++line)
        EXPECT_EQ(lines.ReaderLine(line), firstPart[line - 1]) << "editor line " << line;
}

TEST(EditorLines, WithoutLongLinesTheNumbersAgree)
{
    const CEditorLines lines;
    EXPECT_TRUE(lines.IsEmpty());
    EXPECT_EQ(lines.EditorLine(42), 42);
    EXPECT_EQ(lines.ReaderLine(42), 42);
}

TEST(EditorLines, ALaterPartCountsOnFromTheLinesBeforeIt)
{
    CEditorLines first;
    first.AddContinuation(2);
    CEditorLines later;
    later.AddContinuation(3);
    first.Append(later, 10);
    // Reader line 13 continues 12: editor lines 1 1 2 ... 11 11.
    EXPECT_EQ(first.EditorLine(12), 11);
    EXPECT_EQ(first.EditorLine(13), 11);
    EXPECT_EQ(first.EditorLine(14), 12);
    EXPECT_EQ(first.ReaderLine(12), 14);
}

} // namespace
