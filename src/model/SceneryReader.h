#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "ReadProgress.h"
#include "StdioFile.h"
#include "Tokenizer.h"

class CDaltrixDoc;
class CSceneryObject;

// One read of a scenery file into a document: the open file, the line buffer,
// the token table and the object being read belong to the read, so that reads
// of different documents can run side by side, interleaved or nested in a
// progress report. A document is written by one reader at a time.
class CSceneryReader {
public:
    // An index line holds at most 1023 characters; commands and point lines 255.
    static constexpr int kLineBufferSize = 1024;

    // Reads into the document, which the caller has cleared. The progress, when
    // given, hears of every linesPerReport lines read.
    explicit CSceneryReader(CDaltrixDoc& doc, CReadProgress* progress = nullptr,
                            int linesPerReport = CReadProgress::kLinesPerReport);
    CSceneryReader(const CSceneryReader&) = delete;
    CSceneryReader& operator=(const CSceneryReader&) = delete;

    // Opens the file and counts the document's lines from 0; false when it
    // cannot be opened, with the reason in error.
    bool Open(const std::string& path, std::error_code& error);
    // Reads up to count more lines and carries each out, with every further
    // line of the block it opens; false when the data ended first. Nothing in
    // SceneryReader.cpp calls it, so that the compiler makes no copy of it for a
    // count it knows: the one loop has the work of a line inlined.
    bool ReadCommands(std::uint64_t count);
    bool ReadCommand() { return ReadCommands(1); }
    void ReadToEnd() { ReadCommands(std::numeric_limits<std::uint64_t>::max()); }
    // The file as it was when it was opened.
    const CFileStamp& GetFileStamp() const { return m_file.GetStamp(); }
    // Why the data ended early; clear when it ended with the file.
    const std::error_code& GetReadError() const { return m_file.GetReadError(); }

private:
    bool ReadLine(int maxCount);
    void CarryOut();
    void ReadRefPoint();
    // Both consume their block even without an object, adding nothing then.
    void ReadPoints();
    void ReadPolygon();
    double Real(int token) const;

    CDaltrixDoc& m_doc;
    CStdioFile m_file;
    // The line just read: in the file's own buffer when it lies whole there,
    // else copied into m_lineBuffer.
    std::string_view m_line;
    char m_lineBuffer[kLineBufferSize];
    CTokenTable m_tokens;
    // The object of the last RefPoint line, which the commands act on.
    CSceneryObject* m_current = nullptr;
    CReadProgress* m_progress;
    int m_linesPerReport;
    int m_linesUntilReport;
};
