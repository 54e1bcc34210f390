#pragma once

// Told of every selection by proximity that measured the document's objects,
// with the RefPoint line of the object selected afterwards: -1 while nothing is
// selected. A selection that changed nothing is told as well.
class CSelectionObserver {
public:
    virtual ~CSelectionObserver() = default;
    virtual void OnSelected(int selectedLine) = 0;
};
