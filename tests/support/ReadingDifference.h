#pragma once

#include <string>

class CDaltrixDoc;
class CSceneryObject;

// What differs, bit for bit, between two objects read from the same lines:
// empty when nothing does, else the first field that differs.
std::string DifferenceBetween(const CSceneryObject& a, const CSceneryObject& b);
// The same for two documents: the count of lines, the extent, the editor's
// lines, the problems, the objects.
std::string DifferenceBetween(const CDaltrixDoc& a, const CDaltrixDoc& b);
