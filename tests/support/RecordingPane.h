#pragma once

#include <string>
#include <vector>

#include "SelectionPane.h"

// Stands in for the frame's selection pane and keeps every text written to it.
class CRecordingPane : public CSelectionPane {
public:
    void SetSelectionPane(const std::string& text) override { texts.push_back(text); }

    std::vector<std::string> texts;
};
