#pragma once
// The two edges a boxed control can have: a thin black border, or the sunken
// two-pixel edge of the classic desktop (dark, then darker, above and to the
// left; light below and to the right), in the palette's shades. Frames take
// them as frame shapes; a line edit, which is no frame, through a style that
// draws its panel.
#include <QFrame>
#include <QLineEdit>

namespace minaris {

enum class Edge { Thin, Sunken };

void giveEdge(QFrame* frame, Edge edge);
void giveEdge(QLineEdit* edit, Edge edge);

}  // namespace minaris
