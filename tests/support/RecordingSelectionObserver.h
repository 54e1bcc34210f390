#pragma once

#include <vector>

#include "model/document/SelectionObserver.h"

// Stands in for the status read-outs: keeps every line the document reports as selected.
class RecordingSelectionObserver : public CSelectionObserver {
public:
    void OnSelected(int selectedLine) override { lines.push_back(selectedLine); }

    std::vector<int> lines;
};
