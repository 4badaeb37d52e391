// The figure of one digit position: the 14-segment drawing the Font and Char
// pages show and the panel picture repeats for every digit of the panel. It
// is 26 shapes: the bars A B C D E F G M J P and the diagonals H N K R, each
// drawn as four pieces. An 8-segment digit
// uses the same shapes: its G is the whole middle bar (G and M) and its H the
// one diagonal from the upper-left to the lower-right corner (H and N).
//
// Coordinates are figure units, x to the right and y downwards, inside a box
// of kFigureWidth x kFigureHeight whose border is left free.
#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace lumadex {

inline constexpr int kFigureShapes = 26;
inline constexpr double kFigureWidth = 136;
inline constexpr double kFigureHeight = 212;

struct FigurePoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const FigurePoint&, const FigurePoint&) = default;
};

// Every shape is a convex four-cornered outline, corners in drawing order.
using FigureOutline = std::array<FigurePoint, 4>;

struct FigureShape {
    std::string_view name;  // "A" .. "P", "H1" .. "R4"
    char letter;            // the segment it belongs to: 'A' .. 'R'
    FigureOutline outline;
};

// The shapes in the order A B C D E F G M J P H1..H4 N1..N4 K1..K4 R1..R4.
const std::array<FigureShape, kFigureShapes>& figureShapes();

// Where each of the 14 letters is written beside its segment.
struct FigureLetter {
    char letter;
    FigurePoint at;  // the centre of the letter
};
const std::array<FigureLetter, 14>& figureLetters();

// The shapes bit j of a pattern or segment mask lights (bits A B C D E F G H
// M J P N K R): on the 14-segment figure the segment of that letter; on the
// 8-segment one bits 0 to 7 only, G as the whole middle bar and H as the
// diagonal through the centre. Nothing for a bit the figure does not have.
std::bitset<kFigureShapes> bitShapes(int bit, bool fourteen);

// The shapes of digit segment slot s (slots A B C D E F G H J K M N P R): those
// of the mask bit that belongs to the slot.
std::bitset<kFigureShapes> slotShapes(int slot, bool fourteen);

}  // namespace lumadex
