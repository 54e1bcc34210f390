#pragma once

class CReadProblems;
class CSceneryContents;

// The looks at the drawing that only the whole read can give: blocks that draw
// nothing or draw from where the block before them ended, and blocks placed
// wholly outside the extent the file declares, reference point and drawing.
void CheckDrawings(const CSceneryContents& contents, CReadProblems& problems);
