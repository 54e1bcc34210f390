#pragma once

#include <vector>

// The lines of a file as an editor counts them, beside the lines as the reader
// counts them: a line longer than the reader takes is read as two or more, so
// every later line's number in the reader is higher than in an editor.
class CEditorLines {
public:
    // The reader's line continues the line before it in the file. Lines are
    // told in increasing order.
    void AddContinuation(int readerLine) { m_continuations.push_back(readerLine); }
    // The lines of a later part of the file, read on their own and numbered
    // from 1 there, follow the firstLines lines read before them.
    void Append(const CEditorLines& later, int firstLines);

    // The editor's number of the line the reader numbers so.
    int EditorLine(int readerLine) const;
    // The reader's number of the first part of the line the editor numbers so.
    int ReaderLine(int editorLine) const;
    bool IsEmpty() const { return m_continuations.empty(); }
    bool operator==(const CEditorLines&) const = default;

private:
    std::vector<int> m_continuations;
};
