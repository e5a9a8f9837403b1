// Draws the operation diagrams once at start-up; the form's kept image holds
// them from then on.
#include "game/OperationDiagrams.h"

#include "game/MainModule.h"

namespace minaris {

void MainModule::DRAW_DIAGRAMS()
{
    for (const DiagramSegment& s : operationDiagramSegments())
        rt_.line(float(s.x1), float(s.y1), float(s.x2), float(s.y2));
}

}  // namespace minaris
