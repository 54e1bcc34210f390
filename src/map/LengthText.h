#pragma once

#include <string>

// A ground length as the map writes it: in metres below 1000 m and in kilometres
// from 1000 m, such as "500 m", "0.25 m" or "1.235 km", with as many decimals as
// the resolution asks for (none for a resolution of a whole unit or more, one
// for a tenth, and so on).
std::string LengthText(double metres, double resolutionMetres);
