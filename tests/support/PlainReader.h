#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SceneryObject.h"

// The document as the plain reader leaves it.
struct PlainDocument {
    int linesRead = 0;
    double maxNorth = 0.0;
    double minNorth = 0.0;
    double maxEast = 0.0;
    double minEast = 0.0;
    std::vector<std::unique_ptr<CSceneryObject>> objects;
};

// Reads the file by the reader's rules in their plainest form, one step at a
// time: every line copied by ReadString, split one character at a time, every
// number read by the general conversions, every command looked up in order.
// The document's reader must give exactly this. Nothing when the file cannot be
// opened.
std::optional<PlainDocument> PlainRead(const std::string& path);
