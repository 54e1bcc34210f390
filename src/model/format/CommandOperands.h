#pragma once

#include <span>

#include "model/format/CommandWord.h"

// How a command reads the word at one position.
enum class OperandKind { Integer, Real, Latitude, Longitude, Scale };

// What the words a command reads stand for, as a language names them.
enum class OperandName : unsigned char {
    Latitude,
    Longitude,
    Scale,
    Rotation,
    Width,
    Depth,
    FirstPoint,
    Point,
    East,
    Up,
    North,
};
// The number of names: one more than the last of them.
inline constexpr std::size_t kOperandNames = static_cast<std::size_t>(OperandName::North) + 1;

// A word that a command reads, at its token position (the command word is 0).
struct Operand {
    int position;
    OperandKind kind;
    OperandName name;
};

// The words a command reads, in the order of their positions.
inline std::span<const Operand> OperandsRead(Command command)
{
    using enum OperandKind;
    using N = OperandName;
    static constexpr Operand kLatitude[] = {{1, Latitude, N::Latitude}};
    static constexpr Operand kLongitude[] = {{1, Longitude, N::Longitude}};
    static constexpr Operand kRefPoint[] = {
        {1, Latitude, N::Latitude}, {2, Longitude, N::Longitude}, {4, Scale, N::Scale}};
    static constexpr Operand kFirstPoint[] = {{1, Integer, N::FirstPoint}};
    static constexpr Operand kPoint[] = {{1, Integer, N::Point}};
    static constexpr Operand kRotatedCall[] = {{3, Real, N::Rotation}};
    static constexpr Operand kBuilding[] = {{5, Integer, N::Width}, {6, Integer, N::Depth}};
    static constexpr Operand kOffsets[] = {{1, Integer, N::East}, {2, Integer, N::Up}, {3, Integer, N::North},
                                           {4, Integer, N::East}, {5, Integer, N::Up}, {6, Integer, N::North}};
    switch (command) {
    case Command::MaxNorth:
    case Command::MinNorth:
        return kLatitude;
    case Command::MaxEast:
    case Command::MinEast:
        return kLongitude;
    case Command::RefPoint:
        return kRefPoint;
    case Command::Points:
        return kFirstPoint;
    case Command::MoveToPt:
    case Command::DrawToPt:
        return kPoint;
    case Command::RotatedCall:
        return kRotatedCall;
    case Command::Building:
        return kBuilding;
    case Command::MoveTo:
    case Command::DrawTo:
        return std::span(kOffsets).first(3);
    case Command::DotLine:
        return kOffsets;
    default:
        return {};
    }
}
