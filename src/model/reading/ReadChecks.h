#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/format/CommandOperands.h"
#include "model/scenery/ReadProblems.h"

class CEditorLines;
struct CTokenTable;

// Where the reader is: the line it has just read, as it numbers its lines, the
// text of that line, and what of the editor's line comes before that text
// (something only where a long line is read in pieces).
struct ReadPlace {
    int readerLine = 0;
    std::string_view text;
    TextColumns start;
};

// The reader's looks at what it reads loosely. The reader calls them where
// such a place may be, mostly on lines that are not of the plain form and on
// rare events, and carries the line out as it always does; the checks write
// problems, at the editor's line, and change nothing else.
class CReadChecks {
public:
    // The offset in a line's text of a problem that has no column.
    static constexpr std::size_t kNoColumn = std::string_view::npos;

    CReadChecks(CReadProblems& problems, const CEditorLines& editorLines);

    // A command line, before it is carried out. blockLine is the RefPoint line
    // of the block that the line acts on; 0 before the first one.
    void CheckCommandLine(const ReadPlace& place, Command command, const CTokenTable& tokens, int blockLine);
    // The words ended at a NUL byte before the reader took all it takes.
    void NulByte(const ReadPlace& place);

    // A point block: its command line, each line of it that is not three plain
    // numbers, and its end at a / line or at the end of the file.
    void BeginPoints(const ReadPlace& place);
    void CheckPointLine(const ReadPlace& place, const CTokenTable& tokens);
    void EndPoints(bool closed);

    // A word of an index list that begins with a digit but is not a plain
    // number. polygonLine is the reader's line of its 3DPoly line.
    void CheckIndexWord(const ReadPlace& place, std::string_view word, int polygonLine);
    // The end of an index list at a word that does not begin with a digit, or,
    // with an empty word, at the end of the file. polygonLine is the reader's
    // line of its 3DPoly line.
    void EndIndex(const ReadPlace& place, std::string_view word, int polygonLine, int blockLine);

    // The word names a point that the point table does not hold.
    void UnknownPoint(const ReadPlace& place, std::string_view word);
    // The line goes on beyond the taken characters, which the reader read as
    // the line before this piece.
    void LongLine(const ReadPlace& place, int takenCharacters);
    // A Ctrl-Z ended the data at the place's end, with bytesAfter bytes not read.
    void TextAfterEnd(const ReadPlace& place, bool continuesLine, long long bytesAfter);

private:
    // The problem at the place's line, at the offset in its text.
    void Add(const ReadPlace& place, std::size_t offset, CReadProblem problem);
    // The problem of an operand the line does not have, given its word number.
    using MissingProblem = std::function<CReadProblem(int wordNumber)>;
    // False when the line has no word at the position, nor any after it.
    bool CheckOperand(const ReadPlace& place, const CTokenTable& tokens, const Operand& operand,
                      const MissingProblem& missing);
    // Whether the word holds a full-width space, told then. In the command
    // word it counts only after a command word.
    bool CheckWideSpace(const ReadPlace& place, std::string_view word, bool commandWord);
    void CheckMisspelling(const ReadPlace& place, std::string_view word);
    int EditorLine(int readerLine) const;

    CReadProblems& m_problems;
    const CEditorLines& m_editorLines;
    // The point block being read.
    int m_pointsLine = 0;
    bool m_commandInPointsTold = false;
    long long m_refPointsInPoints = 0;
};
