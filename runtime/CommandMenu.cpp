#include "runtime/CommandMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/text/Cp932.h"

namespace minaris {

namespace {

bool isEditableTextField(const QObject* object)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(object))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(object))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    return false;
}

// Undo and redo as text fields take them on one desktop or another, whatever
// the key bindings of this one say.
bool isUndoOrRedoKey(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
        return true;
    const QKeyCombination chord = key.keyCombination();
    return chord == (Qt::CTRL | Qt::Key_Z) || chord == (Qt::CTRL | Qt::Key_Y) ||
           chord == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

// A text field undoes and redoes its own typing, as in every program: while
// one of the window's fields has the focus, a command's undo or redo key goes
// to the field instead of choosing the command. The field says so before the
// window's shortcuts are looked at.
class TextFieldKeys final : public QObject {
public:
    TextFieldKeys(const CommandMenu& menu, QWidget& window, QObject* parent)
        : QObject(parent), menu_(menu), window_(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &window_ || !isEditableTextField(watched))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isUndoOrRedoKey(*key) || !menu_.hasKey(key->keyCombination()))
            return false;
        key->accept();
        return true;
    }

private:
    const CommandMenu& menu_;
    QWidget& window_;
};

// The text of an action: the command's own, then the first key in the
// column that menus keep for keys.
QString actionText(const QString& text, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return text;
    return text + QLatin1Char('\t') + keys.front().toString(QKeySequence::NativeText);
}

}  // namespace

CommandMenu::CommandMenu(Form& form, QWidget& window) : form_(form), window_(window), menu_(new QMenu(&window))
{
}

void CommandMenu::firstCommandAdded()
{
    auto* open = new QShortcut(QKeySequence(Qt::Key_F10), &window_);
    open->setContext(Qt::WindowShortcut);
    QObject::connect(open, &QShortcut::activated, menu_, [this] { popupAtFocus(); });
    QCoreApplication::instance()->installEventFilter(new TextFieldKeys(*this, window_, menu_));
}

int CommandMenu::addCommand(const QString& text, const QList<QKeySequence>& keys, std::function<void()> handler)
{
    if (commands_.empty())
        firstCommandAdded();
    const int number = int(commands_.size());
    QAction* action = menu_->addAction(actionText(text, keys));
    commands_.push_back({action, text, keys, std::move(handler)});
    QObject::connect(action, &QAction::triggered, menu_, [this, number] { queue(commands_[std::size_t(number)]); });
    // The keys choose the command whether or not it is greyed just now: what
    // they ask for is queued behind whatever else the player did, and the
    // program's state when it runs is what counts.
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &window_);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, menu_,
                         [this, number] { queue(commands_[std::size_t(number)]); });
    }
    return number;
}

void CommandMenu::addSeparator()
{
    menu_->addSeparator();
}

void CommandMenu::setEnabled(int command, bool enabled)
{
    if (command >= 0 && std::size_t(command) < commands_.size())
        commands_[std::size_t(command)].action->setEnabled(enabled);
}

std::vector<CommandMenuItem> CommandMenu::items() const
{
    std::vector<CommandMenuItem> items;
    for (QAction* action : menu_->actions()) {
        if (action->isSeparator()) {
            items.push_back({true, {}, {}, true});
            continue;
        }
        for (const Command& command : commands_) {
            if (command.action != action)
                continue;
            QStringList keys;
            for (const QKeySequence& key : command.keys)
                keys << key.toString(QKeySequence::PortableText);
            items.push_back({false, command.text, keys, action->isEnabled()});
        }
    }
    return items;
}

void CommandMenu::popup(QPoint globalPosition)
{
    if (!empty())
        menu_->popup(globalPosition);
}

void CommandMenu::popupAtFocus()
{
    popup(menuPointAtFocus(window_));
}

CommandMenu::Choice CommandMenu::choose(const QString& text)
{
    for (const Command& command : commands_) {
        if (command.text != text)
            continue;
        if (!command.action->isEnabled())
            return Choice::Disabled;
        command.action->trigger();
        return Choice::Done;
    }
    return Choice::Unknown;
}

bool CommandMenu::hasKey(QKeyCombination chord) const
{
    for (const Command& command : commands_) {
        for (const QKeySequence& key : command.keys) {
            if (key.count() == 1 && key[0] == chord)
                return true;
        }
    }
    return false;
}

void CommandMenu::queue(const Command& command)
{
    form_.runtime().queue().push({nullptr, toCp932(command.text), command.handler});
}

}  // namespace minaris
