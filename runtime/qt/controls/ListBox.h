#pragma once
// A list widget that tells the selection changes the user makes (by mouse or
// keyboard) from those the program makes.
#include <QListWidget>
#include <functional>

namespace minaris {

class ListBox final : public QListWidget {
public:
    explicit ListBox(QWidget* parent);

    std::function<void()> onUserSelection;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <typename Handle>
    void asUser(Handle handle);

    int userActions_ = 0;
};

}  // namespace minaris
