#pragma once
// What a screen reader finds of a line edit: its text, caret, selection and
// editing, as Qt's own interface gives them, but with words and sentences
// found here. Qt 6.4's own search for the word or sentence at an offset never
// returns for some texts (the word at the end of a text, or at the start of
// one that begins with a blank): a reader asking for the word at the caret,
// as Orca does when moving by words, froze the game for good.
class QAccessibleInterface;
class QObject;
class QString;

namespace minaris {

// For QAccessible::installFactory: an interface for any QLineEdit, none for
// other objects.
QAccessibleInterface* lineEditAccessible(const QString& className, QObject* object);

}  // namespace minaris
