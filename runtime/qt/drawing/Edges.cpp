#include "runtime/qt/drawing/Edges.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace minaris {

namespace {

// The program's style for everything but a line edit's panel, which it fills
// with the base colour and edges itself.
class LineEditEdgeStyle final : public QProxyStyle {
public:
    explicit LineEditEdgeStyle(Edge edge) : QProxyStyle(QApplication::style()->name()), edge_(edge) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelLineEdit && element != PE_FrameLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (element == PE_PanelLineEdit)
            painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
        if (edge_ == Edge::Thin)
            qDrawPlainRect(painter, option->rect, Qt::black);
        else
            qDrawWinPanel(painter, option->rect, option->palette, true);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
            return edge_ == Edge::Thin ? 1 : 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    Edge edge_;
};

LineEditEdgeStyle* makeStyle(Edge edge)
{
    auto* style = new LineEditEdgeStyle(edge);
    style->setParent(qApp);
    return style;
}

// One style for each edge, shared by all line edits and made at the first
// one, when the program has set its own style.
QStyle* lineEditStyle(Edge edge)
{
    static LineEditEdgeStyle* const thin = makeStyle(Edge::Thin);
    static LineEditEdgeStyle* const sunken = makeStyle(Edge::Sunken);
    return edge == Edge::Thin ? thin : sunken;
}

}  // namespace

void giveEdge(QFrame* frame, Edge edge)
{
    if (edge == Edge::Thin) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    } else {
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }
}

void giveEdge(QLineEdit* edit, Edge edge)
{
    edit->setFrame(true);
    edit->setStyle(lineEditStyle(edge));
}

}  // namespace minaris
