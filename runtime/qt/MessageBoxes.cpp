#include "runtime/qt/MessageBoxes.h"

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

}  // namespace minaris
