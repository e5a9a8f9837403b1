#include "runtime/qt/controls/DeferredWidget.h"

#include <QPainter>

namespace minaris {

DeferredWidget::DeferredWidget(QWidget* parent, std::function<QWidget*(DeferredWidget&)> make)
    : QWidget(parent), make_(std::move(make))
{
    // The real widget covers every pixel, so stand-ins covered by others are
    // never painted, and so never made.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QWidget* DeferredWidget::real()
{
    if (!real_) {
        real_ = make_(*this);
        make_ = nullptr;
        real_->setGeometry(rect());
        setFocusProxy(real_);
        real_->show();
    }
    return real_;
}

void DeferredWidget::paintEvent(QPaintEvent*)
{
    // Made during this paint, the real widget comes too late to paint itself
    // in it: its picture stands in for it this once.
    const bool fresh = !real_;
    QWidget* shown = real();
    if (fresh) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, shown->grab());
    }
}

void DeferredWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (real_)
        real_->setGeometry(rect());
}

QWidget* realWidget(QWidget* widget)
{
    if (auto* deferred = dynamic_cast<DeferredWidget*>(widget))
        return deferred->real();
    return widget;
}

}  // namespace minaris
