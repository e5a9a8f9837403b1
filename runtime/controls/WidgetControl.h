#pragma once
// Inside the runtime only: what every kind of control shares, and the makers of
// each kind that the control factory (Controls.cpp) chooses from.
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "runtime/CreateFlags.h"
#include "runtime/FormObjects.h"
#include "runtime/qt/Widgets.h"

class QButtonGroup;

namespace minaris {

struct ControlRequest {
    Form& form;
    int id;
    ObjectKind kind;
    std::uint16_t flags;
    std::uint16_t flags2;
    QWidget* parent;
};

// A control with a child widget of its parent behind it: bounds, the shared
// flags, a font built up by the font tags, and a text and background colour.
// The widget belongs to its parent window and outlives the control, so every
// connection and event filter that reaches back into the control is made with
// the control's context() and ends with the control.
class WidgetControl : public Control, public WidgetHolder {
public:
    WidgetControl(const ControlRequest& request, QWidget* widget);
    ~WidgetControl() override;

    // A caption that the widget does not show is only kept.
    void setCaption(const Text& text) override { caption_ = text; }
    Text caption() const override { return caption_; }

    void setBounds(int left, int top, int width, int height) override;
    void setEnabled(bool enabled) override;
    void setTextColor(ColorValue value) override;
    void setBackColor(ColorValue value) override;
    QWidget* widget() override { return widget_; }

protected:
    // Called by each kind once its widget is set up, and on every colour change.
    virtual void applyColors() { }

    // SetFocus and KillFocus when the watched widget gains or loses the focus.
    void reportFocusOf(QWidget* watched);

    QObject* context() { return &context_; }

    QWidget* widget_;
    QColor textColor_ = Qt::black;
    QColor backColor_ = Qt::white;

private:
    QObject context_;
    std::unique_ptr<QObject> focusReporter_;
    Text caption_;
};

// Widgets that take the focus take it on a click only.
void takeFocusOnClickOnly(QWidget* widget);

// The exclusive group that a new option button under parent joins: the open
// group, or a new one when the button starts a group or none is open. Every
// control with the group-start flag closes the open group of its parent.
QButtonGroup* optionGroupToJoin(QWidget* parent);

struct RoleColor {
    QPalette::ColorRole role;
    QColor color;
};
// Sets colour roles of a widget's palette, in every colour group.
void setPaletteColors(QWidget* widget, std::initializer_list<RoleColor> colors);

std::unique_ptr<Control> makeButtonControl(const ControlRequest& request);
std::unique_ptr<Control> makeOptionControl(const ControlRequest& request);
std::unique_ptr<Control> makeCheckControl(const ControlRequest& request);
std::unique_ptr<Control> makeBitmapButtonControl(const ControlRequest& request);
std::unique_ptr<Control> makeFrameControl(const ControlRequest& request);
std::unique_ptr<Control> makeLabelControl(const ControlRequest& request);
std::unique_ptr<Control> makeItemControl(const ControlRequest& request);
std::unique_ptr<Control> makeEditControl(const ControlRequest& request);
std::unique_ptr<Control> makeListControl(const ControlRequest& request);
std::unique_ptr<Control> makeComboControl(const ControlRequest& request);
std::unique_ptr<Control> makeScrollBarControl(const ControlRequest& request);
std::unique_ptr<Control> makePictureControl(const ControlRequest& request);
std::unique_ptr<Control> makeTimerControl(const ControlRequest& request);
std::unique_ptr<Control> makePlaceholderControl(const ControlRequest& request);

}  // namespace minaris
