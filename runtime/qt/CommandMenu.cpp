#include "runtime/qt/CommandMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "runtime/qt/WindowKeys.h"
#include "runtime/qt/text/Cp932.h"

namespace minaris {

namespace {

// The text of an action: the command's own, then the first key in the
// column that menus keep for keys.
QString actionText(const QString& text, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return text;
    return text + QLatin1Char('\t') + keys.front().toString(QKeySequence::NativeText);
}

}  // namespace

CommandMenu::CommandMenu(QWidget& window, WindowKeys& keys, Chosen chosen)
    : chosen_(std::move(chosen)), window_(window), keys_(keys), menu_(new QMenu(&window))
{
}

void CommandMenu::firstCommandAdded()
{
    keys_.add(QKeyCombination(Qt::Key_F10), [this] { popupAtFocus(); });
}

int CommandMenu::addCommand(const QString& text, const std::vector<Text>& keyTexts, std::function<void()> handler)
{
    QList<QKeySequence> keys;
    for (const Text& key : keyTexts)
        keys << QKeySequence(fromCp932(key), QKeySequence::PortableText);
    if (commands_.empty())
        firstCommandAdded();
    const int number = int(commands_.size());
    QAction* action = menu_->addAction(actionText(text, keys));
    commands_.push_back({action, text, keys, std::move(handler)});
    QObject::connect(action, &QAction::triggered, menu_, [this, number] { handOn(commands_[std::size_t(number)]); });
    // The keys choose the command whether or not it is greyed just now: what
    // they ask for is queued behind whatever else the player did, and the
    // program's state when it runs is what counts. A text field undoes and
    // redoes its own typing, as in every program: while one of the window's
    // fields has the focus, a command's undo or redo key is the field's.
    for (const QKeySequence& key : keys) {
        if (key.count() == 1)
            keys_.add(
                key[0], [this, number] { handOn(commands_[std::size_t(number)]); }, WindowKeys::Focus::Anywhere,
                nullptr, true);
    }
    return number;
}

void CommandMenu::addSeparator() { menu_->addSeparator(); }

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
    if (empty())
        return;
    // Named for a screen reader by the program it belongs to.
    menu_->setAccessibleName(window_.windowTitle());
    openMenu(*menu_, globalPosition);
}

void CommandMenu::popupAtFocus() { popup(menuPointAtFocus(window_)); }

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

void CommandMenu::handOn(const Command& command) { chosen_(toCp932(command.text), command.handler); }

}  // namespace minaris
