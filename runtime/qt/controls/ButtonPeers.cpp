// The widgets of the controls that are pressed: push buttons, option buttons,
// check boxes and bitmap buttons. Each press is reported as Pressed.
#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include "runtime/Resources.h"
#include "runtime/qt/controls/BitmapButton.h"
#include "runtime/qt/controls/QtControlPeer.h"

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

// A button of any kind: its text is the caption as shown, and a click is a
// press.
class ButtonPeer : public QtControlPeer {
public:
    ButtonPeer(const ControlStyle& style, ControlListener& listener, QAbstractButton* button)
        : QtControlPeer(style, listener, button), button_(button)
    {
        QObject::connect(button_, &QAbstractButton::clicked, context(), [this] { report(PeerEvent::Pressed); });
    }
    void setText(const std::string& utf8) override { button_->setText(QString::fromStdString(utf8)); }

protected:
    QAbstractButton* button_;
};

class PushButtonPeer final : public ButtonPeer {
public:
    PushButtonPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : ButtonPeer(style, listener, new ClassicPushButton(parent))
    {
        auto* button = static_cast<QPushButton*>(button_);
        button->setDefault(style.isDefault);
        button->setAutoDefault(false);
        applyColors();
    }

private:
    void applyColors() override
    {
        setPaletteColors(
            button_,
            {{QPalette::Button, backColor_}, {QPalette::ButtonText, textColor_}, {QPalette::Window, backColor_}});
    }
};

// Option buttons and check boxes draw their text beside the indicator in the
// window text colour, on their whole rectangle filled with the background
// (of the button role, which a button's background is).
class IndicatorButtonPeer final : public ButtonPeer {
public:
    using ButtonPeer::ButtonPeer;
    void fill() { applyColors(); }

private:
    void applyColors() override
    {
        button_->setAutoFillBackground(true);
        setPaletteColors(button_,
                         {{QPalette::Window, backColor_},
                          {QPalette::Button, backColor_},
                          {QPalette::WindowText, textColor_},
                          {QPalette::ButtonText, textColor_}});
    }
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

std::unique_ptr<ControlPeer> makeOptionPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    auto* button = new QRadioButton(parent);
    auto peer = std::make_unique<IndicatorButtonPeer>(style, listener, button);
    optionGroupToJoin(parent, style.optionGroup)->addButton(button);
    peer->fill();
    return peer;
}

std::unique_ptr<ControlPeer> makeCheckPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    auto* box = new CheckBox(parent);
    auto peer = std::make_unique<IndicatorButtonPeer>(style, listener, box);
    box->setTristate(style.threeState);
    peer->fill();
    return peer;
}

// The button shows only its bitmap; its text is for assistive technology.
class BitmapButtonPeer final : public ButtonPeer {
public:
    BitmapButtonPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : ButtonPeer(style, listener, new BitmapButton(parent, style.thinBorder)),
          button_(static_cast<BitmapButton*>(ButtonPeer::button_))
    {
    }

    // A resource that holds no image Qt can read is no bitmap: the button
    // keeps the one it has.
    bool setBitmap(const Resource* resource) override
    {
        if (!resource) {
            button_->setBitmap(QImage());
            return true;
        }
        QImage bitmap;
        if (!bitmap.loadFromData(resource->data, int(resource->size)))
            return false;
        button_->setBitmap(std::move(bitmap));
        return true;
    }
    void keepValues(int tag, int first, int second) override { button_->keepValues(tag, first, second); }
    void setTip(const std::string& utf8) override { button_->setToolTip(QString::fromStdString(utf8)); }

private:
    BitmapButton* button_;
};

}  // namespace

std::unique_ptr<ControlPeer> makeButtonPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    switch (style.shape) {
    case ControlShape::OptionButton: return makeOptionPeer(style, listener, parent);
    case ControlShape::CheckBox: return makeCheckPeer(style, listener, parent);
    case ControlShape::BitmapButton: return std::make_unique<BitmapButtonPeer>(style, listener, parent);
    default: return std::make_unique<PushButtonPeer>(style, listener, parent);
    }
}

}  // namespace minaris
