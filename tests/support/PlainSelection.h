#pragma once

class CSceneryContents;
class CSceneryObject;

// Selection by proximity done the plain way: every segment of every object is
// measured, each vertex projected with a cosine of its own, nothing left out.
// Gives the object a click at the position selects, or none when no object
// comes within 1000 metres. The fast selection must choose exactly this.
const CSceneryObject* PlainSelectNearest(const CSceneryContents& contents, double lat, double lon);
