#pragma once

#include <string>

// A window as the line server sees it: what it shows, and how to show a line.
class CLineTarget {
public:
    virtual ~CLineTarget() = default;

    // The shown file's canonical path; empty when the window shows none.
    virtual std::string GetShownFile() const = 0;
    // The shown file's last line as an editor counts lines.
    virtual int GetLastEditorLine() const = 0;
    // The document is being read: a line waits until the read is over.
    virtual bool IsReading() const = 0;
    // Selects the block that holds the editor's line and shows it whole, as
    // Ctrl+G does, and brings the window to the front.
    virtual void ShowEditorLine(int editorLine) = 0;
};
