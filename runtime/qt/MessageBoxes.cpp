#include "runtime/qt/MessageBoxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "runtime/FormObjects.h"
#include "runtime/qt/Widgets.h"

namespace minaris {

namespace {

// An error may come before the form's window is shown (a run-time error of
// the start-up); its box is then a window of its own.
QWidget* windowOf(Form* form) { return form && widgetOf(*form)->isVisible() ? widgetOf(*form) : nullptr; }

// A text of several lines (the rules) in a read-only text field, which a
// screen reader walks line by line as the caret moves, where it reads a
// message box's label as one block or not at all. Return and Escape close it
// as they close a message box; the field is as large as its text, within the
// screen.
void showLines(QWidget* parent, const QString& caption, const QString& text)
{
    QDialog box(parent);
    box.setWindowTitle(caption);
    auto* lines = new QPlainTextEdit(&box);
    lines->setPlainText(text);
    lines->setReadOnly(true);
    lines->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lines->setAccessibleName(caption);
    const QFontMetrics metrics(lines->font());
    const QSize room = (parent ? parent->screen() : box.screen())->availableGeometry().size() * 3 / 4;
    int widest = 0;
    for (const QString& row : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(row));
    const int width = std::min(widest, room.width());
    // The rows as the field wraps them, a row to spare, and the margins.
    const int height = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height() +
        2 * metrics.lineSpacing();
    const QSize wanted =
        QSize(width + 4 * metrics.averageCharWidth(), height).boundedTo(room);
    lines->setMinimumSize(wanted);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    lines->setFocus();
    box.exec();
}

}  // namespace

void MessageBoxes::showError(const Message& message, Form* over)
{
    QMessageBox::critical(windowOf(over), QString::fromStdString(message.caption),
                          QString::fromStdString(message.text));
}

void MessageBoxes::showInformation(const Message& message, Form* over)
{
    QWidget* parent = over ? widgetOf(*over) : nullptr;
    const QString caption = QString::fromStdString(message.caption);
    const QString text = QString::fromStdString(message.text);
    // Longer than any one-line message the game gives.
    constexpr int manyLines = 4;
    if (text.count(QLatin1Char('\n')) >= manyLines)
        showLines(parent, caption, text);
    else
        QMessageBox::information(parent, caption, text);
}

}  // namespace minaris
