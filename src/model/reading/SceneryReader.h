#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "model/reading/ReadChecks.h"
#include "model/reading/ReadProgress.h"
#include "model/reading/SceneryTextFile.h"
#include "model/reading/Tokenizer.h"

class CSceneryContents;
class CSceneryObject;

// One read of a scenery file into contents: the open file, the line buffer,
// the token table and the object being read belong to the read, so that reads
// of different contents can run side by side, interleaved or nested in a
// progress report. Contents are written by one reader at a time.
class CSceneryReader {
public:
    // An index line holds at most 1023 characters; commands and point lines 255.
    static constexpr int kLineBufferSize = 1024;

    // Reads into the contents, which hold nothing yet. The progress, when given,
    // hears of every linesPerReport lines read.
    explicit CSceneryReader(CSceneryContents& contents, CReadProgress* progress = nullptr,
                            int linesPerReport = CReadProgress::kLinesPerReport, bool collectProblems = true);
    CSceneryReader(const CSceneryReader&) = delete;
    // Whether the read lists its problems in the contents' m_problems.
    bool CollectsProblems() const { return m_checks.has_value(); }
    CSceneryReader& operator=(const CSceneryReader&) = delete;

    // Opens the file, takes its stamp and counts the contents' lines from 0;
    // false when it cannot be opened, with the reason in error.
    bool Open(const std::string& path, std::error_code& error);
    // Reads the text as Open reads a file that holds it (CSceneryTextFile::OpenText).
    void OpenText(std::string_view text);
    // Reads up to count more lines and carries each out, with every further
    // line of the block it opens; false when the data ended first. Nothing in
    // SceneryReader.cpp calls it, so that the compiler makes no copy of it for a
    // count it knows: the one loop has the work of a line inlined.
    bool ReadCommands(std::uint64_t count);
    bool ReadCommand() { return ReadCommands(1); }
    void ReadToEnd() { ReadCommands(std::numeric_limits<std::uint64_t>::max()); }
    // Why the data ended early; clear when it ended with the file.
    const std::error_code& GetReadError() const { return m_file.GetReadError(); }

    // Reading a file in parts at once (ReadInParts.h).
    // Opens the file that the other reader has open, to read it from the byte
    // start on, which begins a line; the lines are counted from there.
    bool OpenRestOf(const CSceneryReader& other, std::uint64_t start, std::error_code& error);
    // The position of the first RefPoint line from the byte from on and
    // before the byte to, as the file's bytes stand; 0 when there is none.
    std::uint64_t FindRefPointLine(std::uint64_t from, std::uint64_t to) const
    {
        return m_file.FindLineBeginningWith("RefPoint", from, to);
    }
    std::uint64_t GetFileLength() const { return m_file.GetLength(); }
    // Makes the read stop at the byte when it comes there between two
    // commands, as if the file ended there. A point or index block open there
    // goes on past it, and the stop moves on to the first of the later stops,
    // in increasing order, or to none: so the read stops only in the state it
    // is in between blocks. The stop holds only after a line feed
    // (CSceneryTextFile::StopAt).
    void StopAt(std::uint64_t position, std::span<const std::uint64_t> laterStops = {})
    {
        m_file.StopAt(position, laterStops);
    }
    // Moves the stop on as a block open at it does, for the read to go on.
    void MoveStopOn() { m_file.MoveStopOn(); }
    // Whether the read has come to its stop as told: at the start of a line,
    // every byte before it read, and no 0x1A or read error before it.
    bool IsStopped() const { return m_file.IsStopped(); }
    std::uint64_t GetPosition() const { return m_file.GetPosition(); }
    // The progress reports count the bytes that the readers of the other
    // parts of the same file have read; null for none.
    void CountInProgress(const std::atomic<std::uint64_t>* otherBytesRead) { m_otherBytesRead = otherBytesRead; }
    // Tells the progress how far the read has come.
    void ReportProgress();

private:
    bool ReadLine(int maxCount);
    // The line just read goes on the one before it, which was longer than the
    // reader takes. Rare, and kept out of the loop that reads every line.
    [[gnu::noinline]] void NoteContinuation(int pieceBefore);
    // A line of a point or index block, which goes on past the stop.
    bool ReadBlockLine(int maxCount);
    void CarryOut();
    void ReadRefPoint();
    // Both consume their block even without an object, adding nothing then.
    void ReadPoints();
    void ReadPolygon();
    double Real(int token) const;
    // The problems of what is read, where the document collects them.
    ReadPlace Place() const;
    // The RefPoint line of the current object; 0 before the first.
    int BlockLine() const;
    void CheckNul();
    void PlainLinePointMissing();
    // A Ctrl-Z with text after it, once the data has ended.
    void CheckEndOfData();

    CSceneryContents& m_contents;
    CSceneryTextFile m_file;
    // The line just read: in the file's own buffer when it lies whole there,
    // else copied into m_lineBuffer.
    std::string_view m_line;
    char m_lineBuffer[kLineBufferSize];
    CTokenTable m_tokens;
    // The object of the last RefPoint line, which the commands act on.
    CSceneryObject* m_current = nullptr;
    // The line just read stopped at the buffer's end, before its line feed.
    bool m_lineContinues = false;
    // What of the editor's line comes before the line just read.
    TextColumns m_pieceStart;
    std::optional<CReadChecks> m_checks;
    bool m_endMarkChecked = false;
    CReadProgress* m_progress;
    int m_linesPerReport;
    int m_linesUntilReport;
    const std::atomic<std::uint64_t>* m_otherBytesRead = nullptr;
    // The reports never go back, whichever reader's bytes they count.
    std::uint64_t m_bytesReported = 0;
};
