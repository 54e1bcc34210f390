#pragma once

#include <string>

class CSceneryContents;
class CSceneryObject;

// What differs, bit for bit, between two objects read from the same lines:
// empty when nothing does, else the first field that differs.
std::string DifferenceBetween(const CSceneryObject& a, const CSceneryObject& b);
// The same for two contents: the count of lines, the extent, the file's stamp,
// the lines an editor counts, the problems, the objects.
std::string DifferenceBetween(const CSceneryContents& a, const CSceneryContents& b);
