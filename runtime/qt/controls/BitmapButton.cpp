#include "runtime/qt/controls/BitmapButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace minaris {

BitmapButton::BitmapButton(QWidget* parent, bool border) : QAbstractButton(parent), border_(border)
{
    setFocusPolicy(Qt::StrongFocus);
}

void BitmapButton::setBitmap(QImage bitmap)
{
    bitmap_ = std::move(bitmap);
    update();
}

std::optional<std::pair<int, int>> BitmapButton::keptValues(int tag) const
{
    const auto found = kept_.find(tag);
    if (found == kept_.end())
        return std::nullopt;
    return found->second;
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Button));
    if (!bitmap_.isNull()) {
        QRect place(QPoint(), bitmap_.size());
        place.moveCenter(rect().center());
        if (isDown())
            place.translate(1, 1);
        painter.drawImage(place.topLeft(), bitmap_);
    }
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace minaris
