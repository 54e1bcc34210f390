#pragma once

#include <string>

// Where the document shows the line number of the selected object: the main
// frame's status pane 3.
class CSelectionPane {
public:
    virtual ~CSelectionPane() = default;
    virtual void SetSelectionPane(const std::string& text) = 0;
};
