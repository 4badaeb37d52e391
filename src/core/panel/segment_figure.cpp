/*
 * Builds the outline of a 14-segment digit figure inside a fixed frame, using y-down coordinates.
 * The straight bars are boxes, and each of the four diagonals is split into four pieces.
 * figureShapes builds the shape table once and keeps it. bitShapes maps a segment bit to the
 * shapes it lights for a 14- or 8-segment display. slotShapes finds a slot's bit through
 * SegmentSlotOrder.
 */
#include "core/panel/segment_figure.h"

#include <cmath>

#include "core/model/project.h"

namespace lumadex {

namespace {

// The digit's frame inside the figure, and the thickness of a bar.
constexpr double kLeft = 18;
constexpr double kRight = 118;
constexpr double kTop = 16;
constexpr double kBottom = 196;
// The middle and centre work out to kMiddle = (16+196)/2 = 106 and kCentre = (18+118)/2 = 68.
constexpr double kMiddle = (kTop + kBottom) / 2;
constexpr double kCentre = (kLeft + kRight) / 2;
constexpr double kBar = 8;
// kHalf = 106-16 = 90 is the height of one half of the digit.
constexpr double kHalf = kMiddle - kTop;
// The share of a diagonal left free between two of its pieces.
constexpr double kPieceGap = 0.03;

// The straight bars take indices 0 to 9. Each diagonal takes four consecutive indices: H1=10,
// N1=14, K1=18 and R1=22, so R4 is 25.
enum Shape { A, B, C, D, E, F, G, M, J, P, H1, N1 = H1 + 4, K1 = N1 + 4, R1 = K1 + 4 };

// The corners run top-left, top-right, bottom-right, bottom-left.
FigureOutline box(double x, double y, double w, double h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

// Piece i (0..3) of a diagonal bar from one point to another, as thick as a bar.
FigureOutline piece(FigurePoint from, FigurePoint to, int i) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Half the thickness, across the diagonal.
    const double nx = -dy / length * kBar / 2;
    const double ny = dx / length * kBar / 2;
    // For example, piece 1 spans 0.28 to 0.47 of the diagonal, leaving a gap of 0.06 between
    // neighbouring pieces.
    const double t0 = i / 4.0 + kPieceGap;
    const double t1 = (i + 1) / 4.0 - kPieceGap;
    const FigurePoint a{from.x + dx * t0, from.y + dy * t0};
    const FigurePoint b{from.x + dx * t1, from.y + dy * t1};
    return {
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}};
}

std::array<FigureShape, kFigureShapes> makeShapes() {
    std::array<FigureShape, kFigureShapes> s{};
    // side = 90-8-4 = 78, which fits between a corner bar and the middle bar.
    const double side = kHalf - kBar - kBar / 2;  // length of a side bar
    // A starts at x=26 and is 118-18-16 = 84 wide, so it sits between the side bars.
    s[A] = {"A", 'A', box(kLeft + kBar, kTop, kRight - kLeft - 2 * kBar, kBar)};
    s[B] = {"B", 'B', box(kRight - kBar, kTop + kBar, kBar, side)};
    s[C] = {"C", 'C', box(kRight - kBar, kMiddle + kBar / 2, kBar, side)};
    s[D] = {"D", 'D', box(kLeft + kBar, kBottom - kBar, kRight - kLeft - 2 * kBar, kBar)};
    s[E] = {"E", 'E', box(kLeft, kMiddle + kBar / 2, kBar, side)};
    s[F] = {"F", 'F', box(kLeft, kTop + kBar, kBar, side)};
    // G spans x 26 to 67 and M spans 69 to 110, leaving a 2-unit gap at the centre.
    s[G] = {"G", 'G', box(kLeft + kBar, kMiddle - kBar / 2, kCentre - kLeft - kBar - 1, kBar)};
    s[M] = {"M", 'M', box(kCentre + 1, kMiddle - kBar / 2, kRight - kCentre - kBar - 1, kBar)};
    // J spans y 26 to 98, stopping 4 short of the middle bar's top edge at 102.
    s[J] = {"J", 'J', box(kCentre - kBar / 2, kTop + kBar + 2, kBar, kHalf - 2 * kBar - 2)};
    s[P] = {"P", 'P', box(kCentre - kBar / 2, kMiddle + kBar / 2 + 2, kBar, kHalf - 2 * kBar - 2)};
    // The diagonals run from the corners to just short of the centre bars.
    const FigurePoint upperLeft{kLeft + kBar + 3, kTop + kBar + 3};
    const FigurePoint upperRight{kRight - kBar - 3, kTop + kBar + 3};
    const FigurePoint lowerLeft{kLeft + kBar + 3, kBottom - kBar - 3};
    const FigurePoint lowerRight{kRight - kBar - 3, kBottom - kBar - 3};
    const FigurePoint aboveLeft{kCentre - kBar, kMiddle - kBar};
    const FigurePoint aboveRight{kCentre + kBar, kMiddle - kBar};
    const FigurePoint belowLeft{kCentre - kBar, kMiddle + kBar};
    const FigurePoint belowRight{kCentre + kBar, kMiddle + kBar};
    // Each row holds the piece names of one diagonal, in the same order as the loop below.
    static constexpr std::string_view kPieceNames[4][4] = {
        {"H1", "H2", "H3", "H4"},
        {"N1", "N2", "N3", "N4"},
        {"K1", "K2", "K3", "K4"},
        {"R1", "R2", "R3", "R4"},
    };
    for (int i = 0; i < 4; ++i) {
        // H and K run from the upper corners down to the centre. N and R run from the centre down
        // to the lower corners.
        s[H1 + i] = {kPieceNames[0][i], 'H', piece(upperLeft, aboveLeft, i)};
        s[N1 + i] = {kPieceNames[1][i], 'N', piece(belowRight, lowerRight, i)};
        s[K1 + i] = {kPieceNames[2][i], 'K', piece(upperRight, aboveRight, i)};
        s[R1 + i] = {kPieceNames[3][i], 'R', piece(belowLeft, lowerLeft, i)};
    }
    return s;
}

// Each listed index sets one bit; a repeated index has no further effect.
std::bitset<kFigureShapes> shapes(std::initializer_list<int> list) {
    std::bitset<kFigureShapes> out;
    for (int s : list) out.set(static_cast<std::size_t>(s));
    return out;
}

// A diagonal is lit only as all four of its pieces at once.
std::bitset<kFigureShapes> diagonal(int first) {
    return shapes({first, first + 1, first + 2, first + 3});
}

}  // namespace

// The table is built on the first call and shared from then on.
const std::array<FigureShape, kFigureShapes>& figureShapes() {
    static const std::array<FigureShape, kFigureShapes> shapes = makeShapes();
    return shapes;
}

// There is one label per segment letter; for example, 'A' sits at (68, 8) above the top bar.
const std::array<FigureLetter, 14>& figureLetters() {
    // Outside the bars, and between a centre bar and its neighbouring diagonal.
    static constexpr std::array<FigureLetter, 14> letters = {{
        {'A', {kCentre, kTop - 8}},
        {'B', {kRight + 9, kTop + kHalf / 2}},
        {'C', {kRight + 9, kMiddle + kHalf / 2}},
        {'D', {kCentre, kBottom + 8}},
        {'E', {kLeft - 9, kMiddle + kHalf / 2}},
        {'F', {kLeft - 9, kTop + kHalf / 2}},
        {'G', {kLeft + 26, kMiddle + 13}},
        {'M', {kRight - 26, kMiddle + 13}},
        {'J', {kCentre + 12, kTop + 50}},
        {'P', {kCentre - 12, kBottom - 46}},
        {'H', {kLeft + 26, kTop + 22}},
        {'K', {kRight - 26, kTop + 22}},
        {'N', {kRight - 26, kBottom - 20}},
        {'R', {kLeft + 26, kBottom - 20}},
    }};
    return letters;
}

// Fourteen-segment bits 0 to 13 each light one bar or one whole diagonal. For eight segments, bit
// 6 lights G and M together and bit 7 lights the H and N diagonals, so bitShapes(7,false) lights 8
// pieces.
std::bitset<kFigureShapes> bitShapes(int bit, bool fourteen) {
    if (!fourteen) {
        switch (bit) {
            case 6: return shapes({G, M});
            case 7: return diagonal(H1) | diagonal(N1);
            default:
                // Negative bits and bits from 8 upward light nothing; bits 0 to 5 use the
                // 14-segment case.
                return bit >= 0 && bit < 6 ? bitShapes(bit, true) : std::bitset<kFigureShapes>{};
        }
    }
    switch (bit) {
        case 0: return shapes({A});
        case 1: return shapes({B});
        case 2: return shapes({C});
        case 3: return shapes({D});
        case 4: return shapes({E});
        case 5: return shapes({F});
        case 6: return shapes({G});
        case 7: return diagonal(H1);
        case 8: return shapes({M});
        case 9: return shapes({J});
        case 10: return shapes({P});
        case 11: return diagonal(N1);
        case 12: return diagonal(K1);
        case 13: return diagonal(R1);
        default: return {};
    }
}

// The bit is the index j whose SegmentSlotOrder entry equals slot. A slot with no entry lights
// nothing.
std::bitset<kFigureShapes> slotShapes(int slot, bool fourteen) {
    for (int j = 0; j < kSegmentSlots; ++j)
        if (SegmentSlotOrder[static_cast<std::size_t>(j)] == slot) return bitShapes(j, fourteen);
    return {};
}

}  // namespace lumadex
