#include "runtime/qt/controls/DeferredWidget.h"

#include <QCoreApplication>
#include <QPaintEvent>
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

void DeferredWidget::paintEvent(QPaintEvent* event)
{
    // Made during this paint, the real widget comes too late to paint itself
    // in it: it paints the part asked for into the stand-in this once. Only
    // that part, the window's visible share of it: a picture of the whole
    // widget would cost memory in proportion to its declared size, which a
    // description may make 32767 pixels square.
    const bool fresh = !real_;
    QWidget* shown = real();
    if (fresh) {
        const QRect part = event->rect() & rect();
        QPainter painter(this);
        shown->render(&painter, part.topLeft(), QRegion(part));
    }
}

bool DeferredWidget::event(QEvent* event)
{
    // Keys sent to the stand-in itself are the real widget's: it takes the
    // focus in the stand-in's place. A key that the real widget leaves goes
    // on from it to the stand-in and the stand-in's parents, as any key does,
    // and so once only.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        if (!forwarding_) {
            forwarding_ = true;
            QCoreApplication::sendEvent(real(), event);
            forwarding_ = false;
            event->accept();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::event(event);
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
