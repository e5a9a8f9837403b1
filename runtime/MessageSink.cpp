/*
 * Shows messages as modal Qt boxes; each call runs a nested event loop, so other events can be
 * handled before it returns.
 */
#include "runtime/MessageSink.h"

#include <QMessageBox>

namespace minaris {

void MessageBoxes::showError(const Message& message, QWidget* over)
{
    QMessageBox::critical(over, message.caption, message.text);
}

void MessageBoxes::showInformation(const Message& message, QWidget* over)
{
    QMessageBox::information(over, message.caption, message.text);
}

QString programCaption() { return QStringLiteral("MINARIS.EXE"); }

}  // namespace minaris
