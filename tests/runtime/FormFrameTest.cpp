// A form's own scroll bars: along its right and bottom edges, over whatever
// controls reach there.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/qt/Widgets.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using forms::RecordWriter;
using forms::Tag;

class FormFrame : public RuntimeFixture { };

TEST_F(FormFrame, TheFormsScrollBarsLieAlongItsEdges)
{
    struct Row {
        const char* label;
        std::uint16_t flags;
        bool vertical, horizontal;
    };
    const Row rows[] = {
        {"none", formFlag::plainWindow, false, false},
        {"vertical", formFlag::plainWindow | formFlag::verticalScrollBar, true, false},
        {"horizontal", formFlag::plainWindow | formFlag::horizontalScrollBar, false, true},
        {"both", formFlag::plainWindow | formFlag::verticalScrollBar | formFlag::horizontalScrollBar, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        RecordWriter w;
        w.tag(Tag::Class).string("F").string("").create(0, row.flags, 0).tag(Tag::Name).string("F");
        w.tag(Tag::Bounds)
            .int16(0)
            .int16(0)
            .int16(std::int16_t(Form::outerWidthFor(300)))
            .int16(std::int16_t(Form::outerHeightFor(200)));
        // A label that fills the whole client area.
        w.tag(Tag::Children).create(8, controlFlag::visible, 0).tag(Tag::Name).string("L");
        w.tag(Tag::Bounds).int16(0).int16(0).int16(300).int16(200).end();
        const std::vector<std::uint8_t> record = w.end().record();
        ASSERT_FALSE(load(record).failure.has_value());

        QWidget* window = widgetOf(form());
        const int extent = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QScrollBar* vertical = nullptr;
        QScrollBar* horizontal = nullptr;
        for (QScrollBar* bar : window->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            (bar->orientation() == Qt::Vertical ? vertical : horizontal) = bar;
        EXPECT_EQ(vertical != nullptr, row.vertical);
        EXPECT_EQ(horizontal != nullptr, row.horizontal);
        const int bottom = row.horizontal ? extent : 0;
        const int right = row.vertical ? extent : 0;
        if (vertical) {
            EXPECT_EQ(vertical->geometry(), QRect(300 - extent, 0, extent, 200 - bottom));
            EXPECT_EQ(window->childAt(300 - extent / 2, 100), vertical) << "above the label";
        }
        if (horizontal) {
            EXPECT_EQ(horizontal->geometry(), QRect(0, 200 - extent, 300 - right, extent));
            EXPECT_EQ(window->childAt(100, 200 - extent / 2), horizontal) << "above the label";
        }
    }
}

}  // namespace
}  // namespace minaris::test
