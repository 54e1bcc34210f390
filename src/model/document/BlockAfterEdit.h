#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/scenery/SceneryObject.h"

using SceneryObjects = std::vector<SceneryObjectPtr>;

// Whether two objects are the same block, wherever it stands in its file: the
// same reference position, scale and rotation, and the same path.
bool IsSameBlock(const CSceneryObject& one, const CSceneryObject& other);

// The object of a later read of the file that is the block selected in the read
// before it, found by what the blocks are rather than where they stand, so that
// lines added or removed above it change nothing. The blocks before and after
// the change that are the same block in both reads take their places in order;
// the selected block lies between them, where the file changed:
// - there, the same block, or else the one of the same reference position and
//   scale (the block was edited inside), is taken, the one nearest its old
//   place when several are;
// - else, when the changed part holds as many blocks as before, the block at
//   the same place in it (the block's RefPoint line itself was edited);
// - else none (the block was removed).
// Null for none.
const CSceneryObject* FindBlockAfterEdit(const SceneryObjects& before, std::size_t selected,
                                         const SceneryObjects& after);
