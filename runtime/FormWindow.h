#pragma once
// The top-level window of a form: painted from the form's kept image, and
// reporting the form's mouse, size and close events.
#include <QWidget>

namespace minaris {

class Form;

class FormWindow final : public QWidget {
public:
    FormWindow(Form& form, Qt::WindowFlags flags);

    void setBackground(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Form& form_;
    QColor background_ = Qt::white;
};

}  // namespace minaris
