#include "runtime/qt/controls/SimpleComboBox.h"

#include <QKeyEvent>
#include <algorithm>

namespace minaris {

SimpleComboBox::SimpleComboBox(QWidget* parent)
    : QWidget(parent), edit_(new EditBox(this, false, EditBox::Case::AsTyped)), list_(new ListBox(this))
{
    // The focus stays in the edit line; the list is worked with the mouse, or
    // from the line with the arrow keys.
    setFocusPolicy(edit_->focusPolicy());
    setFocusProxy(edit_);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->onUserSelection = [this] { pick(list_->currentRow()); };
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, &SimpleComboBox::followTyping);
    layOut();
}

void SimpleComboBox::layOut()
{
    const int lineHeight = std::min(height(), edit_->sizeHint().height());
    edit_->setGeometry(0, 0, width(), lineHeight);
    list_->setGeometry(0, lineHeight, width(), std::max(0, height() - lineHeight));
}

void SimpleComboBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void SimpleComboBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOut();
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && list_->count() > 0) {
            const int row = std::clamp(list_->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0, list_->count() - 1);
            if (row != list_->currentRow()) {
                list_->setCurrentRow(row);
                pick(row);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::pick(int row)
{
    if (QListWidgetItem* item = list_->item(row)) {
        edit_->setText(item->text());
        edit_->selectAll();
    }
    if (onUserPick)
        onUserPick();
}

void SimpleComboBox::followTyping(const QString& typed)
{
    if (typed.isEmpty())
        return;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
            list_->setCurrentRow(row);
            list_->scrollToItem(list_->item(row));
            return;
        }
    }
}

}  // namespace minaris
