#include "runtime/qt/controls/ListBox.h"

namespace minaris {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (userActions_ > 0 && onUserSelection)
            onUserSelection();
    });
}

template <typename Handle>
void ListBox::asUser(Handle handle)
{
    ++userActions_;
    handle();
    --userActions_;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    asUser([&] { QListWidget::mousePressEvent(event); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    asUser([&] { QListWidget::mouseMoveEvent(event); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    asUser([&] { QListWidget::mouseReleaseEvent(event); });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    asUser([&] { QListWidget::mouseDoubleClickEvent(event); });
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    asUser([&] { QListWidget::keyPressEvent(event); });
}

}  // namespace minaris
