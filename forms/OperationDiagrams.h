#pragma once
// The five bracket diagrams beside the operation buttons. Each operation's band
// shows its two exchanges as brackets hanging below the board positions: the
// first exchange as the inner bracket, 20 pixels deep, the second as the outer
// one, 35 pixels deep. Coordinates are pixels of the main form's client area.
#include <array>

namespace minaris::forms {

struct Segment {
    int x1, y1, x2, y2;
};

// Horizontal place of board position 1 to 9, level with the position numbers.
constexpr int positionX(int position) { return 158 + 22 * (position - 1); }
// Top of operation 1 to 5's band, level with its button.
constexpr int bandTop(int operation) { return 100 + 45 * (operation - 1); }

struct Bracket {
    int leftPosition, rightPosition, depth;
};

// Per operation: inner bracket, then outer bracket.
constexpr Bracket operationBrackets[5][2] = {
    {{2, 3, 20}, {1, 4, 35}}, {{3, 4, 20}, {2, 5, 35}}, {{6, 7, 20}, {5, 8, 35}},
    {{7, 8, 20}, {6, 9, 35}}, {{2, 8, 20}, {1, 9, 35}},
};

// The thirty segments in drawing order: per bracket its left stroke and right
// stroke (top to bottom), then its bottom stroke (left to right).
constexpr std::array<Segment, 30> operationDiagramSegments()
{
    std::array<Segment, 30> segments{};
    int n = 0;
    for (int operation = 1; operation <= 5; ++operation) {
        for (const Bracket& b : operationBrackets[operation - 1]) {
            const int top = bandTop(operation);
            const int bottom = top + b.depth;
            const int left = positionX(b.leftPosition);
            const int right = positionX(b.rightPosition);
            segments[n++] = {left, top, left, bottom};
            segments[n++] = {right, top, right, bottom};
            segments[n++] = {left, bottom, right, bottom};
        }
    }
    return segments;
}

}  // namespace minaris::forms
