#pragma once
// A stand-in for a widget that costs much to make (a list box, a combo box):
// a plain widget in the same place, of the same size, that makes the real one
// as its only child, filling it, the first time it is painted (or when asked).
// Until then nothing can reach the real widget: a widget is worked with only
// where it shows, and Qt paints no widget that opaque siblings cover. So a
// form with thousands of them pays for a plain widget each, and for the real
// ones only where they show. A stand-in given a focus policy makes its real
// widget when it is given the focus, and passes the focus on to it.
#include <QWidget>
#include <functional>

namespace minaris {

class DeferredWidget final : public QWidget {
public:
    // make builds the real widget as a child of the stand-in it is given.
    DeferredWidget(QWidget* parent, std::function<QWidget*(DeferredWidget& standIn)> make);

    // The real widget, made now if it was not yet.
    QWidget* real();
    bool isMade() const { return real_ != nullptr; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the real widget, not yet shown.
    void makeHidden();
    void copyCursor();

    std::function<QWidget*(DeferredWidget&)> make_;
    QWidget* real_ = nullptr;
    bool forwarding_ = false;
};

// The widget that a control's widget stands for: the real one of a stand-in,
// made if need be, or the widget itself.
QWidget* realWidget(QWidget* widget);

}  // namespace minaris
