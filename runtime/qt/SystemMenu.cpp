#include "runtime/qt/SystemMenu.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <unordered_set>

#include "runtime/FormObjects.h"
#include "runtime/qt/WindowKeys.h"
#include "runtime/qt/drawing/FormCopy.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

void addItems(QMenu& menu, const std::vector<SystemMenuItem>& items, SystemMenu& owner)
{
    for (const SystemMenuItem& item : items) {
        switch (item.kind) {
        case SystemMenuItem::Kind::Separator: menu.addSeparator(); break;
        case SystemMenuItem::Kind::Submenu: {
            QMenu* submenu = menu.addMenu(shownText(item.text));
            submenu->setEnabled(item.enabled);
            addItems(*submenu, item.items, owner);
            break;
        }
        case SystemMenuItem::Kind::Command: {
            QAction* action = menu.addAction(shownText(item.text));
            action->setEnabled(item.enabled);
            const SystemCommand chosen = item.command;
            QObject::connect(action, &QAction::triggered, &menu, [&owner, chosen] { owner.run(chosen); });
            break;
        }
        }
    }
}

// Commands only: a submenu's own entry runs nothing.
QAction* findCommand(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            if (QAction* found = findCommand(*submenu, text))
                return found;
        } else if (!action->isSeparator() && action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The desktop's platform plugins give the Menu key to the focus widget twice:
// as a context menu asked for from the keyboard, then as the key itself. The
// key opens the system menu, so the request must not open an edit box's own
// menu as well. The mouse's context menus are left alone.
//
// One filter for the whole program, over every window with a system menu:
// every event of the program passes it, so one filter per form would make
// each event cost as much as there are forms.
class KeyboardContextMenus final : public QObject {
public:
    static void cover(QWidget& window)
    {
        static QPointer<KeyboardContextMenus> filter;
        if (!filter) {
            filter = new KeyboardContextMenus(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(filter);
        }
        filter->windows_.insert(&window);
        KeyboardContextMenus* covering = filter;
        QObject::connect(&window, &QObject::destroyed, covering,
                         [covering](QObject* gone) { covering->windows_.erase(gone); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
            watched->isWidgetType() && windows_.contains(static_cast<QWidget*>(watched)->window());
    }

private:
    using QObject::QObject;

    std::unordered_set<const QObject*> windows_;
};

}  // namespace

SystemMenu::SystemMenu(Form& form, QWidget& window, WindowKeys& keys)
    : form_(form), window_(window), menu_(new QMenu(&window))
{
    menu_->setAccessibleName(shownText(MINARIS_TR("SystemMenu", "システム メニュー")));
    // Keys of the whole window: they act from whichever of its widgets has
    // the focus, and before that widget sees them.
    keys.add(Qt::ALT | Qt::Key_Space, [this] { popupAtWindow(); });
    // The keys of a context menu, which no window manager takes for itself.
    keys.add(Qt::SHIFT | Qt::Key_F10, [this] { popupAtFocus(); });
    keys.add(QKeyCombination(Qt::Key_Menu), [this] { popupAtFocus(); });
    KeyboardContextMenus::cover(window);
}

std::vector<SystemMenuItem> SystemMenu::items() const
{
    const Qt::WindowStates state = window_.windowState();
    return systemMenuItems(form_.copyMenu(), form_.scaleMode(),
                           {state.testFlag(Qt::WindowMinimized), state.testFlag(Qt::WindowMaximized),
                            state.testFlag(Qt::WindowFullScreen)});
}

void SystemMenu::rebuild()
{
    // The submenus that addMenu made are children of the menu, which clear()
    // leaves behind.
    menu_->hide();
    qDeleteAll(menu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu_->clear();
    addItems(*menu_, items(), *this);
}

void SystemMenu::popup(QPoint globalPosition)
{
    rebuild();
    openMenu(*menu_, globalPosition);
}

void SystemMenu::popupAtWindow() { popup(window_.mapToGlobal(QPoint(0, 0))); }

void SystemMenu::popupAtFocus() { popup(menuPointAtFocus(window_)); }

SystemMenu::Choice SystemMenu::choose(const QString& text)
{
    rebuild();
    QAction* action = findCommand(*menu_, text);
    if (!action)
        return Choice::Unknown;
    if (!action->isEnabled())
        return Choice::Disabled;
    action->trigger();
    return Choice::Done;
}

void SystemMenu::run(SystemCommand command)
{
    QWindow* handle = window_.windowHandle();
    switch (command) {
    case SystemCommand::Restore: window_.showNormal(); break;
    case SystemCommand::Move:
        // Window managers that cannot move a window for the program leave it
        // where it is.
        if (handle)
            handle->startSystemMove();
        break;
    case SystemCommand::Size:
        if (handle)
            handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
    case SystemCommand::Minimize: window_.showMinimized(); break;
    case SystemCommand::Maximize: window_.showMaximized(); break;
    case SystemCommand::Close: window_.close(); break;
    case SystemCommand::CopyText: copyTextScreen(form_); break;
    case SystemCommand::CopyPicture: copyPicture(form_); break;
    }
}

namespace {

// Makes an open menu's first item that can be chosen the current one, once
// the window has settled. As the menu takes the keyboard, the desktop tells
// the window that it is active again, and a screen reader goes back to the
// window when it hears that; so the item is made current after it, or after
// a moment when it does not come. Ends itself with the menu or when done.
class FirstItemOfMenu final : public QObject {
public:
    explicit FirstItemOfMenu(QMenu& menu) : QObject(&menu), menu_(menu)
    {
        if (QWidget* owner = menu.parentWidget())
            owner->window()->installEventFilter(this);
        QTimer::singleShot(std::chrono::milliseconds(150), this, [this] { choose(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { choose(); });
        return false;
    }

private:
    void choose()
    {
        if (menu_.isVisible() && !menu_.activeAction()) {
            for (QAction* action : menu_.actions()) {
                if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                    menu_.setActiveAction(action);
                    break;
                }
            }
        }
        deleteLater();
    }

    QMenu& menu_;
};

// Greyed items that the arrow keys stop at, as they do on some desktops,
// so that a screen reader says them, greyed: a player who cannot see the menu
// hears that undo and redo are there, though not now. Choosing one still does
// nothing. The style the menu had otherwise stays underneath.
class GreyedItemsReachable final : public QProxyStyle {
public:
    explicit GreyedItemsReachable(QStyle* base) : QProxyStyle(base) { }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

void reachGreyedItems(QMenu& menu)
{
    if (!dynamic_cast<GreyedItemsReachable*>(menu.style())) {
        // A style of the application's kind of its own, which the proxy owns.
        auto* style = new GreyedItemsReachable(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(&menu);
        menu.setStyle(style);
    }
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu())
            reachGreyedItems(*submenu);
    }
}

}  // namespace

void openMenu(QMenu& menu, QPoint globalPosition)
{
    // Only for a screen reader: without one, the menus behave as they always have.
    const bool reader = QAccessible::isActive();
    if (reader)
        reachGreyedItems(menu);
    menu.popup(globalPosition);
    if (reader)
        new FirstItemOfMenu(menu);
}

QPoint menuPointAtFocus(QWidget& window)
{
    // Where Qt puts a context menu asked for from the keyboard: at the text
    // cursor of an edit box, in the middle of any other widget.
    QWidget* focus = window.focusWidget();
    if (!focus || focus == &window || !focus->isVisible())
        return window.mapToGlobal(QPoint(0, 0));
    return focus->mapToGlobal(focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

}  // namespace minaris
