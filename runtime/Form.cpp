#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

#include "runtime/CreateFlags.h"
#include "runtime/FormObjects.h"
#include "runtime/FormWindow.h"
#include "runtime/FormsRuntime.h"
#include "runtime/Resources.h"
#include "runtime/controls/ControlFactory.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/text/Names.h"
#include "runtime/text/ShownText.h"

namespace minaris {

namespace {

Qt::WindowFlags windowFlagsFor(std::uint16_t flags)
{
    Qt::WindowFlags result = Qt::Window | Qt::CustomizeWindowHint;
    if (flags & formFlag::titled)
        result |= Qt::WindowTitleHint;
    else
        result |= Qt::FramelessWindowHint;
    if (flags & formFlag::systemMenu)
        result |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (flags & formFlag::minimizeBox)
        result |= Qt::WindowMinimizeButtonHint;
    if (flags & formFlag::maximizeBox)
        result |= Qt::WindowMaximizeButtonHint;
    return result;
}

}  // namespace

Form::Form(FormsRuntime& runtime, std::uint16_t flags)
    : FormObject(ObjectKind::Form, 0, this),
      runtime_(runtime),
      window_(std::make_unique<FormWindow>(*this, windowFlagsFor(flags))),
      fixedFrame_(flags & formFlag::borderStyle)
{
    window_->setFont(systemFixedFont());
    surface_ = std::make_unique<DrawingSurface>(surfaceWindowOf(*window_));
    if (flags & formFlag::verticalScrollBar)
        verticalScrollBar_ = new QScrollBar(Qt::Vertical, window_.get());
    if (flags & formFlag::horizontalScrollBar)
        horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, window_.get());
    describedClientSize_ = window_->size();
    window_->setMaximumSize(largestClientSize());
    layOutFrameParts();
}

Form::~Form() = default;

QWidget* Form::widget() { return window_.get(); }

SystemMenu& Form::systemMenu() { return window_->systemMenu(); }

CommandMenu& Form::commandMenu() { return window_->commandMenu(); }

void Form::announce(const Text& text) { announceShown(shownText(text)); }
void Form::announceShown(const QString& text) { window_->announcer().announce(text); }

int Form::scaleMode() const { return surface_->scaleMode(); }

int Form::nextControlId(ObjectKind kind)
{
    // Identifiers are never given back, so a kind's search need never look
    // again below where its last one ended: over a whole description each kind
    // steps past each used number at most once.
    int& id = nextIdSearch_[std::size_t(kind)];
    if (id == 0)
        id = 1000 + 100 * int(kind);
    while (usedIds_.contains(id))
        ++id;
    return id;
}

Control* Form::createControl(ObjectKind kind, std::uint16_t flags, std::uint16_t flags2, FormObject& parent)
{
    const int id = nextControlId(kind);
    std::unique_ptr<Control> control = makeControl(*this, id, kind, flags, flags2, parent.widget());
    if (!control)
        return nullptr;
    usedIds_.insert(id);
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

Control* Form::findControl(std::string_view name)
{
    for (const auto& control : controls_) {
        if (namesMatch(control->name(), name))
            return control.get();
    }
    return nullptr;
}

void Form::setEventTable(int objectId, EventTable table)
{
    IndexedEventTable& indexed = eventTables_[objectId];
    indexed.firstOfKind.fill(-1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        int& first = indexed.firstOfKind[std::size_t(table[i].kind)];
        if (first < 0)
            first = int(i);
    }
    indexed.entries = std::move(table);
}

const EventTable* Form::eventTable(int objectId) const
{
    auto it = eventTables_.find(objectId);
    return it == eventTables_.end() ? nullptr : &it->second.entries;
}

const BoundHandler* Form::boundHandler(int objectId, EventKind kind) const
{
    auto it = eventTables_.find(objectId);
    if (it == eventTables_.end())
        return nullptr;
    const int first = it->second.firstOfKind[std::size_t(kind)];
    return first < 0 ? nullptr : &it->second.entries[std::size_t(first)];
}

void Form::setCaption(const Text& text)
{
    // Read back as the title holds it, whatever the language shows.
    const QString own = fromCp932(text);
    caption_ = toCp932(own);
    window_->setWindowTitle(shownText(own));
}

Text Form::caption() const { return caption_; }

QSize Form::largestClientSize() const
{
    // As a desktop limits the tracking size of its windows: the client area
    // may be as large as the screen's working area, and the frame lies around
    // it. A window's backing store is its client area at four bytes a pixel,
    // so without this a description could ask for gigabytes.
    const QScreen* screen = window_->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

void Form::resizeClient(QSize size)
{
    describedClientSize_ = size;
    const QSize largest = largestClientSize();
    window_->setMaximumSize(largest);
    if (fixedFrame_)
        window_->setFixedSize(size.boundedTo(largest));
    else
        window_->resize(size);
    layOutFrameParts();
}

void Form::setBounds(int left, int top, int width, int height)
{
    window_->move(left, top);
    resizeClient(QSize(std::max(0, width - outerWidthFor(0)), std::max(0, height - outerHeightFor(0))));
}

void Form::setIcon(const Text& iconName)
{
    QPixmap pixmap;
    const Resource* resource = iconName.empty() ? nullptr : findResource("ICON", iconName);
    if (resource && pixmap.loadFromData(resource->data, uint(resource->size)))
        window_->setWindowIcon(QIcon(pixmap));
    else
        // The program's own icon; the desktop's default application icon
        // when the program has none.
        window_->setWindowIcon(QApplication::windowIcon());
}

namespace {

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

void Form::setMenuBar(const std::vector<MenuItem>& items, const std::vector<Accelerator>& accelerators,
                      std::function<void(int command)> onCommand)
{
    // A later menu replaces an earlier one, accelerators and all.
    delete menuBar_;
    for (QShortcut* shortcut : menuShortcuts_)
        delete shortcut;
    menuShortcuts_.clear();

    menuBar_ = new QMenuBar(window_.get());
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
        // The form hears of a menu about to open, as its _INITMENU event.
        QObject::connect(menu, &QMenu::aboutToShow, [this] { raise(EventKind::InitMenu); });
        addMenuItems(*menu, item.items, onCommand);
    }
    for (const Accelerator& accelerator : accelerators) {
        auto* shortcut = new QShortcut(QKeySequence(fromCp932(accelerator.keys)), window_.get());
        const int command = accelerator.command;
        // A key does what its menu command does, and nothing while that is disabled.
        QObject::connect(shortcut, &QShortcut::activated, [this, onCommand, command] {
            if (commandEnabled(command))
                onCommand(command);
        });
        menuShortcuts_.push_back(shortcut);
    }
    // The bar sits within the window's outer size, above the client area.
    surface_->setOrigin(0, menuBarHeight());
    layOutFrameParts();
    menuBar_->show();
}

void Form::clickOnKey(const Text& keys, Control& button, Control* focus, KeyFocus where)
{
    auto* target = qobject_cast<QAbstractButton*>(button.widget());
    const QKeySequence sequence(fromCp932(keys), QKeySequence::PortableText);
    if (!target || sequence.count() != 1)
        return;
    const WindowKeys::Focus place = !focus ? WindowKeys::Focus::Anywhere
        : where == KeyFocus::Within        ? WindowKeys::Focus::Within
                                           : WindowKeys::Focus::Outside;
    QPointer<QAbstractButton> pressed(target);
    window_->keys().add(
        sequence[0],
        [pressed] {
            if (pressed && pressed->isVisible() && pressed->isEnabled())
                pressed->click();
        },
        place, focus ? focus->widget() : nullptr);
}

bool Form::commandEnabled(int command) const
{
    if (!menuBar_)
        return false;
    for (QAction* action : menuBar_->findChildren<QAction*>()) {
        if (action->data().toInt() == command)
            return action->isEnabled();
    }
    return true;
}

int Form::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void Form::layOutFrameParts()
{
    const int top = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, window_->width(), top);
    // The window's own scroll bars lie along its right and bottom edges, over
    // the client area, as a frame's scroll bars do.
    const int thickness = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right = verticalScrollBar_ ? thickness : 0;
    const int bottom = horizontalScrollBar_ ? thickness : 0;
    if (verticalScrollBar_) {
        verticalScrollBar_->setGeometry(window_->width() - right, top, right, window_->height() - top - bottom);
        verticalScrollBar_->raise();
    }
    if (horizontalScrollBar_) {
        horizontalScrollBar_->setGeometry(0, window_->height() - bottom, window_->width() - right, bottom);
        horizontalScrollBar_->raise();
    }
}

void Form::setEnabled(bool enabled) { window_->setEnabled(enabled); }

int Form::fontPixels(int size) const { return surface_->fontPixels(size); }

void Form::fontChanged() { surface_->fontChanged(); }

void Form::limitToTextScreen()
{
    if (scaleMode() != 0 || minimizedAtStart_ || maximizedAtStart_ || window_->isMinimized() || window_->isMaximized())
        return;
    // The window's height holds its menu bar, as the outer size does. The size
    // that the description gave is compared, not the one the screen allowed.
    const QSize screen = toQSize(surface_->textScreenPixels()) + QSize(0, menuBarHeight());
    if (outerWidthFor(describedClientSize_.width()) > outerWidthFor(screen.width()) ||
        outerHeightFor(describedClientSize_.height()) > outerHeightFor(screen.height()))
        resizeClient(screen);
}

void Form::showAsDescribed()
{
    // Shown now and painted by the next round of window messages, once the
    // main program's start-up has filled it in.
    if (!shownAtStart_)
        return;
    layOutFrameParts();
    if (minimizedAtStart_)
        window_->showMinimized();
    else if (maximizedAtStart_)
        window_->showMaximized();
    else
        window_->show();
}

std::vector<Text> Form::textScreenText() const { return surface_->text(); }

void Form::paintPicture(QPainter& painter) const { paintSurfacePicture(*surface_, painter); }

QSize Form::pictureSize() const { return toQSize(surface_->pictureSize()); }

}  // namespace minaris
