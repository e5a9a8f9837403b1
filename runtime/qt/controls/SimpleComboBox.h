#pragma once
// A simple combo box: an edit line over a list that is always shown, in one
// widget (a QComboBox always hides its list in a pop-up). Picking an item, by
// clicking it or with the arrow keys in the edit line, puts its text in the
// line; typing moves the list's current item to the first one that starts
// with the typed text, without counting as a pick.
#include <QWidget>
#include <functional>

#include "runtime/qt/controls/EditBox.h"
#include "runtime/qt/controls/ListBox.h"

namespace minaris {

class SimpleComboBox final : public QWidget {
public:
    explicit SimpleComboBox(QWidget* parent);

    EditBox* edit() const { return edit_; }
    ListBox* list() const { return list_; }

    std::function<void()> onUserPick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void pick(int row);
    void followTyping(const QString& typed);

    EditBox* edit_;
    ListBox* list_;
};

}  // namespace minaris
