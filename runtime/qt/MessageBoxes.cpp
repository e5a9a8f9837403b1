#include "runtime/qt/MessageBoxes.h"

#include <QMessageBox>

#include "runtime/FormObjects.h"
#include "runtime/qt/Widgets.h"

namespace minaris {

namespace {

// An error may come before the form's window is shown (a run-time error of
// the start-up); its box is then a window of its own.
QWidget* windowOf(Form* form) { return form && widgetOf(*form)->isVisible() ? widgetOf(*form) : nullptr; }

}  // namespace

void MessageBoxes::showError(const Message& message, Form* over)
{
    QMessageBox::critical(windowOf(over), QString::fromStdString(message.caption),
                          QString::fromStdString(message.text));
}

void MessageBoxes::showInformation(const Message& message, Form* over)
{
    QMessageBox::information(over ? widgetOf(*over) : nullptr, QString::fromStdString(message.caption),
                             QString::fromStdString(message.text));
}

}  // namespace minaris
