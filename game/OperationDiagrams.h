#pragma once
// The five bracket diagrams beside the operation buttons, drawn from the
// operations themselves. Each operation's band shows its two exchanges as
// brackets hanging below the board positions that they exchange: the first
// exchange as the inner bracket, 20 pixels deep, the second as the outer one,
// 35 pixels deep. Coordinates are pixels of the main form's client area.
#include <algorithm>
#include <array>

#include "game/OperationTable.h"

namespace minaris {

struct DiagramSegment {
    int x1, y1, x2, y2;
};

// Horizontal place of board position 1 to 9, level with the position numbers.
constexpr int positionX(int position) { return 158 + 22 * (position - 1); }
// Top of operation 1 to 5's band, level with its button.
constexpr int bandTop(int operation) { return 100 + 45 * (operation - 1); }

// The thirty segments in drawing order: per bracket its left stroke and right
// stroke (top to bottom), then its bottom stroke (left to right).
constexpr std::array<DiagramSegment, 30> operationDiagramSegments()
{
    struct Bracket {
        int a, b, depth;
    };
    std::array<DiagramSegment, 30> segments{};
    int n = 0;
    for (int operation = 1; operation <= 5; ++operation) {
        const Exchanges& e = operationExchanges[operation - 1];
        for (const Bracket& b : {Bracket{e.firstA, e.firstB, 20}, Bracket{e.secondA, e.secondB, 35}}) {
            const int top = bandTop(operation);
            const int bottom = top + b.depth;
            const int left = positionX(std::min(b.a, b.b));
            const int right = positionX(std::max(b.a, b.b));
            segments[n++] = {left, top, left, bottom};
            segments[n++] = {right, top, right, bottom};
            segments[n++] = {left, bottom, right, bottom};
        }
    }
    return segments;
}

}  // namespace minaris
