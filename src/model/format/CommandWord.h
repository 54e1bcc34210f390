#pragma once

#include <cstring>
#include <string_view>

// The commands of a scenery file, named by the first word of a line.
enum class Command {
    None,
    MaxNorth,
    MinNorth,
    MaxEast,
    MinEast,
    RefPoint,
    Points, // and VecPoints
    Polygon, // 3DPoly and ShadedPoly
    RotatedCall,
    Building,
    MoveToPt,
    DrawToPt,
    MoveTo,
    DrawTo, // and LineTo
    DotLine,
};

namespace command_word {

// Equality with a command word whose length the compiler knows, so that no
// library call is made for each of the words a line is compared with.
template <std::size_t N>
bool Is(std::string_view word, const char (&command)[N])
{
    return word.size() == N - 1 && std::memcmp(word.data(), command, N - 1) == 0;
}

// Every word that names a command.
inline constexpr std::string_view kWords[] = {
    "MaxNorth",    "MinNorth", "MaxEast",  "MinEast",  "RefPoint", "Points", "VecPoints", "3DPoly",  "ShadedPoly",
    "RotatedCall", "Building", "MoveToPt", "DrawToPt", "MoveTo",   "DrawTo", "LineTo",    "DotLine",
};

} // namespace command_word

// The command whose word matches the token. The words differ from each other,
// so the length picks the few that can match; only RefPoint matches every token
// that begins with it.
inline Command CommandOf(std::string_view word)
{
    using command_word::Is;
    if (word.size() > 8 && word.starts_with("RefPoint"))
        return Command::RefPoint;
    switch (word.size()) {
    case 6:
        if (Is(word, "DrawTo") || Is(word, "LineTo"))
            return Command::DrawTo;
        if (Is(word, "MoveTo"))
            return Command::MoveTo;
        if (Is(word, "Points"))
            return Command::Points;
        if (Is(word, "3DPoly"))
            return Command::Polygon;
        return Command::None;
    case 7:
        if (Is(word, "DotLine"))
            return Command::DotLine;
        if (Is(word, "MaxEast"))
            return Command::MaxEast;
        if (Is(word, "MinEast"))
            return Command::MinEast;
        return Command::None;
    case 8:
        if (Is(word, "RefPoint"))
            return Command::RefPoint;
        if (Is(word, "DrawToPt"))
            return Command::DrawToPt;
        if (Is(word, "Building"))
            return Command::Building;
        if (Is(word, "MoveToPt"))
            return Command::MoveToPt;
        if (Is(word, "MaxNorth"))
            return Command::MaxNorth;
        if (Is(word, "MinNorth"))
            return Command::MinNorth;
        return Command::None;
    case 9:
        return Is(word, "VecPoints") ? Command::Points : Command::None;
    case 10:
        return Is(word, "ShadedPoly") ? Command::Polygon : Command::None;
    case 11:
        return Is(word, "RotatedCall") ? Command::RotatedCall : Command::None;
    default:
        return Command::None;
    }
}

// The last word position that a drawing command reads; INT_MAX for any other
// command.
inline int OperandsOf(Command command)
{
    switch (command) {
    case Command::MoveToPt:
    case Command::DrawToPt:
        return 1;
    case Command::MoveTo:
    case Command::DrawTo:
        return 3;
    case Command::Building:
    case Command::DotLine:
        return 6;
    default:
        return 0x7fffffff;
    }
}
