#include "runtime/qt/FormWindow.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/Resources.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/LineEditAccessible.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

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

Qt::WindowFlags windowFlagsFor(const WindowStyle& style)
{
    Qt::WindowFlags result = Qt::Window | Qt::CustomizeWindowHint;
    if (style.titled)
        result |= Qt::WindowTitleHint;
    else
        result |= Qt::FramelessWindowHint;
    if (style.systemMenu)
        result |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.minimizeBox)
        result |= Qt::WindowMinimizeButtonHint;
    if (style.maximizeBox)
        result |= Qt::WindowMaximizeButtonHint;
    return result;
}

void addMenuItems(QMenu& menu, const std::vector<MenuItem>& items, const std::function<void(int)>& onCommand)
{
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.items.empty()) {
            QMenu* submenu = menu.addMenu(shownText(item.text));
            submenu->setEnabled(!item.disabled);
            addMenuItems(*submenu, item.items, onCommand);
        } else {
            QAction* action = menu.addAction(shownText(item.text));
            action->setEnabled(!item.disabled);
            action->setData(item.command);
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, [onCommand, command] { onCommand(command); });
        }
    }
}

}  // namespace

FormWindow::FormWindow(Form& form, const WindowStyle& style) : QWidget(nullptr, windowFlagsFor(style)), form_(form)
{
    static const bool factoryInstalled =
        (QAccessible::installFactory(windowAccessible), QAccessible::installFactory(lineEditAccessible), true);
    (void)factoryInstalled;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(systemFixedFont());
    if (style.verticalScrollBar)
        verticalScrollBar_ = new QScrollBar(Qt::Vertical, this);
    if (style.horizontalScrollBar)
        horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    setMaximumSize(largestClientSize());
}

std::unique_ptr<DrawingSurface> FormWindow::makeSurface()
{
    return std::make_unique<DrawingSurface>(surfaceWindowOf(*this));
}

void FormWindow::setTitle(const Text& title) { setWindowTitle(shownText(fromCp932(title))); }

QSize FormWindow::largestClientSize() const
{
    // As a desktop limits the tracking size of its windows: the client area
    // may be as large as the screen's working area, and the frame lies around
    // it. A window's backing store is its client area at four bytes a pixel,
    // so without this a description could ask for gigabytes.
    const QScreen* shownOn = screen();
    if (!shownOn)
        shownOn = QGuiApplication::primaryScreen();
    return shownOn ? shownOn->availableGeometry().size() : QSize(1024, 768);
}

void FormWindow::resizeClient(PixelSize size, bool fixed)
{
    const QSize largest = largestClientSize();
    setMaximumSize(largest);
    if (fixed)
        setFixedSize(QSize(size.width, size.height).boundedTo(largest));
    else
        resize(size.width, size.height);
}

void FormWindow::setIcon(const Resource* icon)
{
    QPixmap pixmap;
    if (icon && pixmap.loadFromData(icon->data, uint(icon->size)))
        setWindowIcon(QIcon(pixmap));
    else
        // The program's own icon; the desktop's default application icon
        // when the program has none.
        setWindowIcon(QApplication::windowIcon());
}

void FormWindow::show(const WindowStart& start)
{
    if (start.minimized) {
        showMinimized();
    } else if (start.maximized) {
        showMaximized();
    } else {
        QWidget::show();
        // Once shown, and again once the window manager has framed it: the
        // frame comes a moment after the window.
        QTimer::singleShot(0, this, [this] { fitToScreen(); });
        QTimer::singleShot(std::chrono::milliseconds(300), this, [this] { fitToScreen(); });
    }
}

// The whole window on the screen, its title bar and its buttons too, where
// it fits there: a window that the window manager put partly off the screen's
// working area (the form at a desktop's scale of 2 on a small screen) is moved
// into it, its caption first should it be taller than the area. Its size stays:
// the client area may be as large as the working area, the frame around it.
void FormWindow::fitToScreen()
{
    const QScreen* shownOn = screen();
    if (!shownOn || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QRect room = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (QPoint(left, top) != frame.topLeft())
        QWidget::move(left, top);
}

void FormWindow::setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                            std::function<void()> onOpen)
{
    delete menuBar_;
    menuBar_ = new QMenuBar(this);
    for (const MenuItem& item : items) {
        if (item.items.empty() && !item.separator) {
            QAction* action = menuBar_->addAction(shownText(item.text));
            action->setEnabled(!item.disabled);
            action->setData(item.command);
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, [onCommand, command] { onCommand(command); });
            continue;
        }
        QMenu* menu = menuBar_->addMenu(shownText(item.text));
        menu->setEnabled(!item.disabled);
        QObject::connect(menu, &QMenu::aboutToShow, onOpen);
        addMenuItems(*menu, item.items, onCommand);
    }
    // The bar sits within the window's outer size, above the client area.
    form_.surface()->setOrigin(0, menuBarHeight());
    layOutFrameParts();
    menuBar_->show();
}

// A key of the menu asks this on every press: the bar's actions are indexed
// by command once for each bar that setMenuBar makes (the first action of a
// command wins, in the bar's order), so a press costs the same however many
// items the menus have.
bool FormWindow::menuCommandEnabled(int command) const
{
    if (!menuBar_)
        return false;
    if (indexedMenuBar_ != menuBar_) {
        menuActions_.clear();
        for (QAction* action : menuBar_->findChildren<QAction*>())
            menuActions_.emplace(action->data().toInt(), action);
        indexedMenuBar_ = menuBar_;
    }
    const auto found = menuActions_.find(command);
    return found == menuActions_.end() || found->second->isEnabled();
}

int FormWindow::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::layOutFrameParts()
{
    const int top = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), top);
    // The window's own scroll bars lie along its right and bottom edges, over
    // the client area, as a frame's scroll bars do.
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right = verticalScrollBar_ ? thickness : 0;
    const int bottom = horizontalScrollBar_ ? thickness : 0;
    if (verticalScrollBar_) {
        verticalScrollBar_->setGeometry(width() - right, top, right, height() - top - bottom);
        verticalScrollBar_->raise();
    }
    if (horizontalScrollBar_) {
        horizontalScrollBar_->setGeometry(0, height() - bottom, width() - right, bottom);
        horizontalScrollBar_->raise();
    }
}

int FormWindow::addKeys(const Text& keys, std::function<void()> action)
{
    return keys_.addSequence(QKeySequence(fromCp932(keys)), std::move(action));
}

// A click on a button presses it; a click on a text field puts the focus in
// it, and so does its key, with the whole text selected, so that what is
// typed next replaces it.
void FormWindow::clickOnKey(const Text& key, Control& button, Control* focus, KeyFocus where)
{
    QWidget* widget = widgetOf(button);
    auto* target = qobject_cast<QAbstractButton*>(widget);
    const QKeySequence sequence(fromCp932(key), QKeySequence::PortableText);
    if (!widget || sequence.count() != 1)
        return;
    if (!target && !(widget->focusPolicy() & Qt::ClickFocus))
        return;
    const WindowKeys::Focus place = !focus ? WindowKeys::Focus::Anywhere
        : where == KeyFocus::Within        ? WindowKeys::Focus::Within
                                           : WindowKeys::Focus::Outside;
    std::function<void()> action;
    if (target) {
        action = [pressed = QPointer<QAbstractButton>(target)] {
            if (pressed && pressed->isVisible() && pressed->isEnabled())
                pressed->click();
        };
    } else {
        action = [field = QPointer<QWidget>(widget)] {
            if (!field || !field->isVisible() || !field->isEnabled())
                return;
            field->setFocus(Qt::ShortcutFocusReason);
            // A field that has the focus already gains none, and so selects nothing.
            QWidget* focused = field->focusProxy() ? field->focusProxy() : field.data();
            if (focused->metaObject()->indexOfSlot("selectAll()") >= 0)
                QMetaObject::invokeMethod(focused, "selectAll");
        };
    }
    keys_.add(sequence[0], std::move(action), place, focus ? widgetOf(*focus) : nullptr);
}

void FormWindow::setFirstFocus(Control& control)
{
    // Before the window is shown this only makes the widget the window's
    // focus child, which Qt gives the focus to as the window is activated.
    if (QWidget* widget = widgetOf(control); widget && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

int FormWindow::addCommand(const std::string& shownText, const std::vector<Text>& keys, std::function<void()> handler)
{
    return commandMenu_.addCommand(QString::fromStdString(shownText), keys, std::move(handler));
}

void FormWindow::announce(const Text& text) { announcer_.announce(shownText(text)); }

void FormWindow::announceShown(const std::string& text) { announcer_.announce(QString::fromStdString(text)); }

void FormWindow::paintEvent(QPaintEvent* event)
{
    // The client area starts below the menu bar, when the form has one.
    const int top = form_.frame().menuBarHeight();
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
    form_.frame().layOut();
    form_.raise(EventKind::Resize);
}

void FormWindow::queueCommand(Text text, const std::function<void()>& handler)
{
    form_.runtime().queue().push({nullptr, std::move(text), handler});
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

FormWindow& formWindow(Form& form)
{
    // Every window that Qt's platform makes is one; a window of another
    // platform's is no FormWindow, and the cast throws.
    return dynamic_cast<FormWindow&>(form.window());
}

}  // namespace minaris
