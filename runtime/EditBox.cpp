/*
 * Filters and converts typed characters before QLineEdit inserts them, by passing on, dropping or
 * rewriting each key event.
 */
#include "runtime/EditBox.h"

#include <QKeyEvent>

namespace minaris {

EditBox::EditBox(QWidget* parent, bool digitsOnly, Case letterCase)
    : QLineEdit(parent), digitsOnly_(digitsOnly), case_(letterCase)
{
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Enter, Backspace and shortcuts such as Ctrl+C must reach QLineEdit unchanged.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (digitsOnly_) {
        for (QChar c : typed) {
            // The event stays accepted, so a refused key does not travel on to the parent widget.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return;
        }
    }
    if (case_ == Case::AsTyped) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString converted = case_ == Case::Upper ? typed.toUpper() : typed.toLower();
    // An event's text is replaced by sending a copy: with Upper, "a" arrives as "A" under the same
    // key code.
    QKeyEvent convertedEvent(event->type(), event->key(), event->modifiers(), converted,
                             event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&convertedEvent);
}

}  // namespace minaris
