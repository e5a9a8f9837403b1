#include "runtime/FormWindow.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/drawing/SurfacePainting.h"

namespace minaris {

namespace {

// A plain top-level widget is a mere client area to assistive technology; a
// form's window is a window, named by its caption. Its menus that are open
// are among its children too, after its controls: Qt keeps pop-ups off the
// tree of an application, so a reader could not find its way from an item
// of an open menu to the window otherwise.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window) { }

    int childCount() const override { return QAccessibleWidget::childCount() + int(openMenus().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        const QList<QMenu*> menus = openMenus();
        return index - controls < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - controls])
                                               : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const qsizetype menu = child ? openMenus().indexOf(qobject_cast<QMenu*>(child->object())) : -1;
        return menu < 0 ? QAccessibleWidget::indexOfChild(child) : QAccessibleWidget::childCount() + int(menu);
    }

private:
    QList<QMenu*> openMenus() const
    {
        QList<QMenu*> open;
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible())
                open.append(menu);
        }
        return open;
    }
};

QAccessibleInterface* windowAccessible(const QString&, QObject* object)
{
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new WindowAccessible(window) : nullptr;
}

}  // namespace

FormWindow::FormWindow(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form)
{
    static const bool factoryInstalled = (QAccessible::installFactory(windowAccessible), true);
    (void)factoryInstalled;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    // The client area starts below the menu bar, when the form has one.
    const int top = form_.menuBarHeight();
    QPainter painter(this);
    painter.translate(0, top);
    paintSurface(*form_.surface(), painter, event->rect().translated(0, -top));
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    form_.raise(EventKind::QueryClose);
    form_.raise(EventKind::End);
    ended_ = true;
    if (&form_ == form_.runtime().mainForm())
        form_.runtime().noteMainWindowClosed();
    event->accept();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    form_.layOutFrameParts();
    form_.raise(EventKind::Resize);
}

bool FormWindow::onOwnArea(const QMouseEvent* event) const
{
    // A control's clicks that it does not take come up to the form; they are
    // still the control's, not the form's.
    return !childAt(event->position().toPoint());
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (!onOwnArea(event))
        return;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        form_.raise(EventKind::MouseDown);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!onOwnArea(event))
        return;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        form_.raise(EventKind::MouseUp);
        form_.raise(EventKind::Click);
    }
    if (event->button() != Qt::RightButton)
        return;
    // With Ctrl held, the program's own commands, when it has any; the form
    // hears of the click alike.
    if (event->modifiers().testFlag(Qt::ControlModifier) && !commandMenu_.empty())
        commandMenu_.popup(event->globalPosition().toPoint());
    else
        systemMenu_.popup(event->globalPosition().toPoint());
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (onOwnArea(event))
        form_.raise(EventKind::DblClick);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (onOwnArea(event))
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
    // A form that has ended raises nothing more, though closing takes its focus.
    if (!ended_)
        form_.raise(EventKind::KillFocus);
}

}  // namespace minaris
