// What the controls' widgets of every kind share, and the maker that picks a
// kind's widget by the shape that the core asks for. Each kind lives with its
// relatives: ButtonPeers, StaticPeers, EditPeers, ListPeers, ScrollBarPeer,
// PicturePeer and HiddenPeer.
#include "runtime/qt/controls/QtControlPeer.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QVariant>
#include <algorithm>

#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/drawing/QtColors.h"

namespace minaris {

namespace {

// The open group of option buttons of a parent window, kept with the parent,
// so that joining it takes the same time however many children the parent
// has. The group is a child of the parent and goes with it.
constexpr char openGroupProperty[] = "minarisOpenOptionGroup";
constexpr char openGroupNumberProperty[] = "minarisOpenOptionGroupNumber";

class FocusReporter final : public QObject {
public:
    explicit FocusReporter(ControlListener& listener) : listener_(listener) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // A pop-up (a combo box's list, a context menu) takes the focus
            // only for a moment; the control has not lost it.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                listener_.peerEvent(event->type() == QEvent::FocusIn ? PeerEvent::FocusIn : PeerEvent::FocusOut);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ControlListener& listener_;
};

}  // namespace

// The runtime does no dialog navigation: Tab moves the focus nowhere, so the
// tab-stop flag is read with the others and changes nothing.
void takeFocusOnClickOnly(QWidget* widget)
{
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
}

void giveControlDefaults(QWidget* widget)
{
    takeFocusOnClickOnly(widget);
    widget->setFont(systemFont());
}

QtControlPeer::QtControlPeer(const ControlStyle& style, ControlListener& listener, QWidget* widget)
    : widget_(widget), listener_(listener)
{
    if (style.shape != ControlShape::Picture)
        giveControlDefaults(widget_);
    widget_->setEnabled(style.enabled);
    widget_->setVisible(style.visible);
}

QtControlPeer::~QtControlPeer() = default;

void QtControlPeer::setBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void QtControlPeer::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void QtControlPeer::setTextColor(Rgb color)
{
    textColor_ = toQColor(color);
    applyColors();
}

void QtControlPeer::setBackColor(Rgb color)
{
    backColor_ = toQColor(color);
    applyColors();
}

// A stand-in's real widget, once made, speaks as the stand-in does.
void QtControlPeer::setSpokenName(const std::string& utf8)
{
    widget_->setAccessibleName(QString::fromStdString(utf8));
    if (auto* standIn = dynamic_cast<DeferredWidget*>(widget_); standIn && standIn->isMade())
        standIn->real()->setAccessibleName(widget_->accessibleName());
}

void QtControlPeer::setSpokenDescription(const std::string& utf8)
{
    widget_->setAccessibleDescription(QString::fromStdString(utf8));
    if (auto* standIn = dynamic_cast<DeferredWidget*>(widget_); standIn && standIn->isMade())
        standIn->real()->setAccessibleDescription(widget_->accessibleDescription());
}

void QtControlPeer::reportFocusOf(QWidget* watched)
{
    focusReporter_ = std::make_unique<FocusReporter>(listener_);
    watched->installEventFilter(focusReporter_.get());
}

QButtonGroup* optionGroupToJoin(QWidget* parent, int number)
{
    if (parent->property(openGroupNumberProperty).toInt() == number) {
        if (auto* open = qobject_cast<QButtonGroup*>(parent->property(openGroupProperty).value<QObject*>()))
            return open;
    }
    auto* group = new QButtonGroup(parent);
    parent->setProperty(openGroupProperty, QVariant::fromValue<QObject*>(group));
    parent->setProperty(openGroupNumberProperty, number);
    return group;
}

void setPaletteColors(QWidget* widget, std::initializer_list<RoleColor> colors)
{
    QPalette palette = widget->palette();
    for (const RoleColor& rc : colors)
        palette.setColor(rc.role, rc.color);
    widget->setPalette(palette);
}

std::unique_ptr<ControlPeer> makeControlPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    switch (style.shape) {
    case ControlShape::PushButton:
    case ControlShape::OptionButton:
    case ControlShape::CheckBox:
    case ControlShape::BitmapButton: return makeButtonPeer(style, listener, parent);
    case ControlShape::Frame:
    case ControlShape::Label:
    case ControlShape::Item: return makeStaticPeer(style, listener, parent);
    case ControlShape::EditLine:
    case ControlShape::EditArea: return makeEditPeer(style, listener, parent);
    case ControlShape::List:
    case ControlShape::DropDownCombo:
    case ControlShape::SimpleCombo: return makeListPeer(style, listener, parent);
    case ControlShape::ScrollBar: return makeScrollBarPeer(style, listener, parent);
    case ControlShape::Picture: return makePicturePeer(style, listener, parent);
    case ControlShape::Hidden: return makeHiddenPeer(style, listener, parent);
    }
    return nullptr;
}

}  // namespace minaris
