#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/scenery/SceneryObject.h"

// The document as the plain reader leaves it; an extent without its line is none.
struct PlainDocument {
    int linesRead = 0;
    std::optional<double> maxNorth;
    std::optional<double> minNorth;
    std::optional<double> maxEast;
    std::optional<double> minEast;
    std::vector<std::unique_ptr<CSceneryObject>> objects;
};

// Reads the file by the reader's rules in their plainest form, one step at a
// time: every line copied by ReadString, split one character at a time, every
// number read by the general conversions, every command looked up in order.
// The document's reader must give exactly this. Nothing when the file cannot be
// opened.
std::optional<PlainDocument> PlainRead(const std::string& path);
