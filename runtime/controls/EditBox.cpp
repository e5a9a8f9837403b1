#include "runtime/controls/EditBox.h"

#include <QKeyEvent>

#include "runtime/controls/TypingRules.h"

namespace minaris {

EditBox::EditBox(QWidget* parent, bool digitsOnly, Case letterCase)
    : QLineEdit(parent), digitsOnly_(digitsOnly), case_(letterCase)
{
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QString> typed = typedText(*event, {digitsOnly_, case_});
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed->isEmpty())
        return;  // refused
    QKeyEvent typedEvent(event->type(), event->key(), event->modifiers(), *typed, event->isAutoRepeat(),
                         ushort(event->count()));
    QLineEdit::keyPressEvent(&typedEvent);
}

}  // namespace minaris
