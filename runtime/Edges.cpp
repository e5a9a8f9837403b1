/*
 * Draws the border of frames and line edits as none, a thin black line or a sunken panel. A QFrame
 * can do this with its own frame styles. A QLineEdit leaves its border to the widget style, so it
 * gets a proxy style that paints the edge and reports its width. Those proxies are shared by all
 * line edits and need the QApplication to exist before the first one is made.
 */
#include "runtime/Edges.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace minaris {

namespace {

int edgeWidth(Edge edge)
{
    switch (edge) {
    case Edge::None: return 0;
    case Edge::Thin: return 1;
    case Edge::Sunken: return 2;
    }
    return 0;
}

// The program's style for everything but a line edit's panel, which it fills
// with the base colour and edges itself.
class LineEditEdgeStyle final : public QProxyStyle {
public:
    // Naming the style makes the proxy create a base of its own; handing over the application's
    // style object would make the proxy its owner.
    explicit LineEditEdgeStyle(Edge edge) : QProxyStyle(QApplication::style()->name()), edge_(edge) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelLineEdit && element != PE_FrameLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (element == PE_PanelLineEdit)
            painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
        if (edge_ == Edge::Thin) {
            painter->save();
            painter->setPen(Qt::black);
            painter->setBrush(Qt::NoBrush);
            // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a 100 by
            // 20 box is drawn as 99 by 19 to keep the right and bottom lines inside.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        } else if (edge_ == Edge::Sunken) {
            qDrawWinPanel(painter, option->rect, option->palette, true);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The line edit insets its text by this width, so it must match what drawPrimitive paints:
        // 1 for thin, 2 for sunken.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
            return edgeWidth(edge_);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    Edge edge_;
};

QStyle* lineEditStyle(Edge edge)
{
    // One style per edge for all line edits, made once the program's style is set.
    static LineEditEdgeStyle* const thin = [] {
        auto* style = new LineEditEdgeStyle(Edge::Thin);
        // QWidget::setStyle takes no ownership, so the application object is made the owner.
        style->setParent(qApp);
        return style;
    }();
    static LineEditEdgeStyle* const sunken = [] {
        auto* style = new LineEditEdgeStyle(Edge::Sunken);
        style->setParent(qApp);
        return style;
    }();
    return edge == Edge::Sunken ? sunken : thin;
}

}  // namespace

void giveEdge(QFrame* frame, Edge edge)
{
    switch (edge) {
    case Edge::None: frame->setFrameStyle(QFrame::NoFrame); break;
    case Edge::Thin:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        break;
    case Edge::Sunken: frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); break;
    }
}

void giveEdge(QLineEdit* edit, Edge edge)
{
    // Without a frame the line edit keeps the style it has, and lineEditStyle is asked only for
    // the two drawn edges.
    if (edge == Edge::None) {
        edit->setFrame(false);
        return;
    }
    edit->setFrame(true);
    edit->setStyle(lineEditStyle(edge));
}

}  // namespace minaris
