#include "runtime/FormWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/KeptImage.h"

namespace minaris {

FormWindow::FormWindow(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void FormWindow::setBackground(QColor color)
{
    background_ = color;
    update();
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
    painter.drawImage(event->rect().topLeft(), form_.keptImage().image(), event->rect());
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    form_.raise(EventKind::QueryClose);
    form_.raise(EventKind::End);
    if (&form_ == form_.runtime().mainForm())
        form_.runtime().noteMainWindowClosed();
    event->accept();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    form_.raise(EventKind::Resize);
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        form_.raise(EventKind::MouseDown);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        form_.raise(EventKind::MouseUp);
        form_.raise(EventKind::Click);
    }
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    form_.raise(EventKind::DblClick);
}

void FormWindow::mouseMoveEvent(QMouseEvent*)
{
    form_.raise(EventKind::MouseMove);
}

void FormWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    form_.raise(EventKind::SetFocus);
}

void FormWindow::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    form_.raise(EventKind::KillFocus);
}

}  // namespace minaris
