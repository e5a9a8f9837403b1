// The control factory, and what the controls of every kind share. Each kind
// lives with its relatives: ButtonControls, StaticControls, EditControls,
// ListControls, ScrollBarControl and InvisibleControls.
#include <QButtonGroup>
#include <QFocusEvent>
#include <algorithm>

#include "runtime/controls/ControlFactory.h"
#include "runtime/controls/WidgetControl.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/drawing/QtColors.h"

namespace minaris {

namespace {

// The open group of option buttons of a parent window, kept with the parent,
// so that joining it takes the same time however many children the parent
// has. The group is a child of the parent and goes with it.
constexpr char openGroupProperty[] = "minarisOpenOptionGroup";

void closeOptionGroups(QWidget* parent) { parent->setProperty(openGroupProperty, QVariant()); }

class FocusReporter final : public QObject {
public:
    explicit FocusReporter(FormObject& object) : object_(object) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // A pop-up (a combo box's list, a context menu) takes the focus
            // only for a moment; the control has not lost it.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                object_.raise(event->type() == QEvent::FocusIn ? EventKind::SetFocus : EventKind::KillFocus);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FormObject& object_;
};

}  // namespace

// The runtime does no dialog navigation: Tab moves the focus nowhere, so the
// tab-stop flag is read with the others and changes nothing.
void takeFocusOnClickOnly(QWidget* widget)
{
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
}

WidgetControl::WidgetControl(const ControlRequest& request, QWidget* widget)
    : Control(request.kind, request.id, &request.form), widget_(widget)
{
    if (request.flags & controlFlag::groupStart)
        closeOptionGroups(request.parent);
    takeFocusOnClickOnly(widget_);
    widget_->setFont(systemFont());
    widget_->setEnabled(!(request.flags & controlFlag::disabled));
    widget_->setVisible(request.flags & controlFlag::visible);
}

WidgetControl::~WidgetControl() = default;

void WidgetControl::setBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void WidgetControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void WidgetControl::setTextColor(ColorValue value)
{
    textColor_ = toQColor(value);
    applyColors();
}

void WidgetControl::setBackColor(ColorValue value)
{
    backColor_ = toQColor(value);
    applyColors();
}

void WidgetControl::reportFocusOf(QWidget* watched)
{
    focusReporter_ = std::make_unique<FocusReporter>(*this);
    watched->installEventFilter(focusReporter_.get());
}

QButtonGroup* optionGroupToJoin(QWidget* parent)
{
    if (auto* open = qobject_cast<QButtonGroup*>(parent->property(openGroupProperty).value<QObject*>()))
        return open;
    auto* group = new QButtonGroup(parent);
    parent->setProperty(openGroupProperty, QVariant::fromValue<QObject*>(group));
    return group;
}

void setPaletteColors(QWidget* widget, std::initializer_list<RoleColor> colors)
{
    QPalette palette = widget->palette();
    for (const RoleColor& rc : colors)
        palette.setColor(rc.role, rc.color);
    widget->setPalette(palette);
}

std::unique_ptr<Control> makeControl(Form& form, int id, ObjectKind kind, std::uint16_t flags, std::uint16_t flags2,
                                     QWidget* parent)
{
    const ControlRequest request{form, id, kind, flags, flags2, parent};
    switch (kind) {
    case ObjectKind::Button: return makeButtonControl(request);
    case ObjectKind::Option: return makeOptionControl(request);
    case ObjectKind::Check: return makeCheckControl(request);
    case ObjectKind::Frame: return makeFrameControl(request);
    case ObjectKind::Edit: return makeEditControl(request);
    case ObjectKind::Label: return makeLabelControl(request);
    case ObjectKind::List: return makeListControl(request);
    case ObjectKind::HScroll:
    case ObjectKind::VScroll: return makeScrollBarControl(request);
    case ObjectKind::Combo: return makeComboControl(request);
    case ObjectKind::Picture: return makePictureControl(request);
    case ObjectKind::Item: return makeItemControl(request);
    case ObjectKind::BitmapButton: return makeBitmapButtonControl(request);
    case ObjectKind::Timer: return makeTimerControl(request);
    case ObjectKind::Media:
    case ObjectKind::Printer: return makePlaceholderControl(request);
    default: return nullptr;
    }
}

}  // namespace minaris
