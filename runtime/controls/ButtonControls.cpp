// The controls that are pressed: push buttons, option buttons, check boxes and
// bitmap buttons. Each press raises the control's On event.
#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include "runtime/Resources.h"
#include "runtime/controls/WidgetControl.h"
#include "runtime/qt/controls/BitmapButton.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

// A push button drawn as the classic desktop draws one, its face filled with
// the control's background colour and its caption in its text colour, whatever
// the desktop's own style would make of them.
class ClassicPushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QBrush face = palette().brush(QPalette::Button);
        qDrawWinButton(&painter, rect(), palette(), isDown() || isChecked(), &face);
        QRect area = rect().adjusted(2, 2, -2, -2);
        if (isDown())
            area.translate(1, 1);
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                                   : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(4, 4, -4, -4);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
};

class ButtonControl final : public WidgetControl {
public:
    explicit ButtonControl(const ControlRequest& request)
        : WidgetControl(request, new ClassicPushButton(request.parent)), button_(static_cast<QPushButton*>(widget_))
    {
        button_->setDefault(request.flags2 & buttonFlag2::isDefault);
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, context(), [this] { raise(EventKind::On); });
        applyColors();
    }
    void setCaption(const Text& text) override
    {
        // Read back as the widget holds it, whatever the language shows.
        const QString own = fromCp932(text);
        WidgetControl::setCaption(toCp932(own));
        button_->setText(shownText(own));
    }

private:
    void applyColors() override
    {
        setPaletteColors(
            button_,
            {{QPalette::Button, backColor_}, {QPalette::ButtonText, textColor_}, {QPalette::Window, backColor_}});
    }
    QPushButton* button_;
};

// Option buttons and check boxes draw their text beside the indicator in the
// window text colour, on their whole rectangle filled with the background
// (of the button role, which a button's background is).
void fillBehindText(QAbstractButton* button, QColor text, QColor background)
{
    button->setAutoFillBackground(true);
    setPaletteColors(button,
                     {{QPalette::Window, background},
                      {QPalette::Button, background},
                      {QPalette::WindowText, text},
                      {QPalette::ButtonText, text}});
}

class OptionControl final : public WidgetControl {
public:
    explicit OptionControl(const ControlRequest& request)
        : WidgetControl(request, new QRadioButton(request.parent)), button_(static_cast<QRadioButton*>(widget_))
    {
        // Joined after the shared flags are applied: a group start has closed
        // the parent's open group by then.
        optionGroupToJoin(request.parent)->addButton(button_);
        QObject::connect(button_, &QRadioButton::clicked, context(), [this] { raise(EventKind::On); });
        applyColors();
    }
    void setCaption(const Text& text) override
    {
        // Read back as the widget holds it, whatever the language shows.
        const QString own = fromCp932(text);
        WidgetControl::setCaption(toCp932(own));
        button_->setText(shownText(own));
    }

private:
    void applyColors() override { fillBehindText(button_, textColor_, backColor_); }
    QRadioButton* button_;
};

// A three-state box goes from clear to checked to indeterminate and back to
// clear, as the classic desktop's automatic three-state boxes do; Qt's own
// order puts indeterminate first.
class CheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        if (!isTristate()) {
            QCheckBox::nextCheckState();
            return;
        }
        switch (checkState()) {
        case Qt::Unchecked: setCheckState(Qt::Checked); break;
        case Qt::Checked: setCheckState(Qt::PartiallyChecked); break;
        case Qt::PartiallyChecked: setCheckState(Qt::Unchecked); break;
        }
    }
};

class CheckControl final : public WidgetControl {
public:
    explicit CheckControl(const ControlRequest& request)
        : WidgetControl(request, new CheckBox(request.parent)), box_(static_cast<CheckBox*>(widget_))
    {
        box_->setTristate(request.flags2 & checkFlag2::threeState);
        QObject::connect(box_, &QCheckBox::clicked, context(), [this] { raise(EventKind::On); });
        applyColors();
    }
    void setCaption(const Text& text) override
    {
        // Read back as the widget holds it, whatever the language shows.
        const QString own = fromCp932(text);
        WidgetControl::setCaption(toCp932(own));
        box_->setText(shownText(own));
    }

private:
    void applyColors() override { fillBehindText(box_, textColor_, backColor_); }
    CheckBox* box_;
};

// The caption is the button's text for the runtime's text service; the button
// shows only its bitmap.
class BitmapButtonControl final : public WidgetControl {
public:
    explicit BitmapButtonControl(const ControlRequest& request)
        : WidgetControl(request, new BitmapButton(request.parent, request.flags & controlFlag::thinBorder)),
          button_(static_cast<BitmapButton*>(widget_))
    {
        QObject::connect(button_, &BitmapButton::clicked, context(), [this] { raise(EventKind::On); });
    }
    void setCaption(const Text& text) override
    {
        // Read back as the widget holds it, whatever the language shows.
        const QString own = fromCp932(text);
        WidgetControl::setCaption(toCp932(own));
        button_->setText(shownText(own));
    }

    // A resource that is missing, or that holds no image Qt can read, is no
    // bitmap: the button keeps the one it has.
    bool setBitmap(const Text& resourceName) override
    {
        if (resourceName.empty()) {
            button_->setBitmap(QImage());
            return true;
        }
        const Resource* resource = findResource("BITMAP", resourceName);
        QImage bitmap;
        if (!resource || !bitmap.loadFromData(resource->data, int(resource->size)))
            return false;
        button_->setBitmap(std::move(bitmap));
        return true;
    }
    void setKeptValues(int tag, int first, int second) override { button_->keepValues(tag, first, second); }
    void setTip(const Text& text) override { button_->setToolTip(shownText(text)); }

private:
    BitmapButton* button_;
};

}  // namespace

std::unique_ptr<Control> makeButtonControl(const ControlRequest& request)
{
    return std::make_unique<ButtonControl>(request);
}

std::unique_ptr<Control> makeOptionControl(const ControlRequest& request)
{
    return std::make_unique<OptionControl>(request);
}

std::unique_ptr<Control> makeCheckControl(const ControlRequest& request)
{
    return std::make_unique<CheckControl>(request);
}

std::unique_ptr<Control> makeBitmapButtonControl(const ControlRequest& request)
{
    return std::make_unique<BitmapButtonControl>(request);
}

}  // namespace minaris
