// The controls of a form, one class per kind of widget behind them.
#include <QPushButton>

#include "runtime/ControlFactory.h"
#include "runtime/Cp932.h"
#include "runtime/EditBox.h"
#include "runtime/Fonts.h"
#include "runtime/LabelWidget.h"
#include "runtime/QtColors.h"

namespace minaris {

namespace {

// CreateFlags.h names the same bits controlFlag::visible and controlFlag::disabled, so the two
// files must agree. One bit grants and the other takes away: 0x0800 is a shown, enabled control,
// 0x1800 a shown but disabled one, and 0 a hidden one that is enabled.
constexpr std::uint16_t visibleFlag = 0x0800;
constexpr std::uint16_t disabledFlag = 0x1000;

// What every control shares: a child widget with bounds, a font built up by the
// font tags, and a text and background colour.
class WidgetControl : public Control {
public:
    // The subclass creates the widget in its initializer list, and this constructor sets what all
    // kinds share. It leaves the colours alone: applyColors is pure virtual here and the
    // subclass's own pointer is not set yet, so each subclass calls it from its own constructor.
    WidgetControl(Form& form, int id, ObjectKind kind, QWidget* widget, std::uint16_t flags)
        : Control(kind, id, &form), widget_(widget)
    {
        widget_->setFont(systemFont());
        widget_->setEnabled(!(flags & disabledFlag));
        // A child that is not hidden explicitly appears along with its parent, so a clear bit has
        // to hide it here.
        widget_->setVisible(flags & visibleFlag);
    }

    void setBounds(int left, int top, int width, int height) override
    {
        // A negative size counts as 0: a width of -5 gives an empty widget at the same place.
        widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    }
    void setEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void setTextColor(ColorValue value) override
    {
        textColor_ = toQColor(value);
        applyColors();
    }
    void setBackColor(ColorValue value) override
    {
        backColor_ = toQColor(value);
        applyColors();
    }
    QWidget* window() override { return widget_; }

protected:
    // Writes both stored colours to the widget. Both colour setters end here, so changing one
    // colour keeps the other.
    virtual void applyColors() = 0;

    // Owned by the Qt parent it was created with; nothing here deletes it.
    QWidget* widget_;
    QColor textColor_ = Qt::black;
    QColor backColor_ = Qt::white;
};

class ButtonControl final : public WidgetControl {
public:
    ButtonControl(Form& form, int id, std::uint16_t flags, std::uint16_t flags2, QWidget* parent)
        : WidgetControl(form, id, ObjectKind::Button, new QPushButton(parent), flags), button_(static_cast<QPushButton*>(widget_))
    {
        button_->setDefault(flags2 & 0x0001);
        // Otherwise a button in a dialog could become the default just by taking the focus,
        // whatever its flag says.
        button_->setAutoDefault(false);
        // Form::clickOnKey presses a button through click(), which emits this signal too, so a key
        // and the mouse raise the same event.
        QObject::connect(button_, &QPushButton::clicked, [this] { raise(EventKind::On); });
        applyColors();
    }
    void setCaption(const Text& text) override { button_->setText(fromCp932(text)); }
    Text caption() const override { return toCp932(button_->text()); }

private:
    void applyColors() override
    {
        QPalette palette = button_->palette();
        palette.setColor(QPalette::Button, backColor_);
        palette.setColor(QPalette::ButtonText, textColor_);
        palette.setColor(QPalette::Window, backColor_);
        button_->setPalette(palette);
    }
    QPushButton* button_;
};

class EditControl final : public WidgetControl {
public:
    EditControl(Form& form, int id, std::uint16_t flags, std::uint16_t flags2, QWidget* parent)
        : WidgetControl(form, id, ObjectKind::Edit, makeEdit(flags2, parent), flags), edit_(static_cast<EditBox*>(widget_))
    {
        // Right is tested first, so 0x0003 aligns right. With neither bit the box keeps
        // QLineEdit's own left alignment.
        if (flags2 & 0x0002)
            edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else if (flags2 & 0x0001)
            edit_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        if (flags2 & 0x0020)
            edit_->setEchoMode(QLineEdit::Password);
        // textEdited reports the user's edits only; textChanged would also fire for setText.
        QObject::connect(edit_, &QLineEdit::textEdited, [this] { raise(EventKind::Change); });
        applyColors();
    }

    // The contents without a change event: the runtime's text service raises it.
    void setCaption(const Text& text) override
    {
        // Holds back every signal of the box, textChanged included, until the function returns.
        const QSignalBlocker quiet(edit_);
        edit_->setText(fromCp932(text));
    }
    Text caption() const override { return toCp932(edit_->text()); }

private:
    // Static because it runs before the base class is constructed. Upper case wins when both case
    // bits are set: 0x0018 gives Upper.
    static EditBox* makeEdit(std::uint16_t flags2, QWidget* parent)
    {
        const auto letterCase = (flags2 & 0x0008) ? EditBox::Case::Upper
                                : (flags2 & 0x0010) ? EditBox::Case::Lower
                                                    : EditBox::Case::AsTyped;
        return new EditBox(parent, flags2 & 0x0100, letterCase);
    }
    void applyColors() override
    {
        QPalette palette = edit_->palette();
        palette.setColor(QPalette::Base, backColor_);
        palette.setColor(QPalette::Text, textColor_);
        edit_->setPalette(palette);
    }
    EditBox* edit_;
};

class LabelControl final : public WidgetControl {
public:
    LabelControl(Form& form, int id, std::uint16_t flags, std::uint16_t flags2, QWidget* parent)
        : WidgetControl(form, id, ObjectKind::Label, makeLabel(flags, flags2, parent), flags), label_(static_cast<LabelWidget*>(widget_))
    {
        label_->onClick = [this] { raise(EventKind::Click); };
        label_->onDoubleClick = [this] { raise(EventKind::DblClick); };
        applyColors();
    }
    void setCaption(const Text& text) override { label_->setText(text); }
    Text caption() const override { return label_->text(); }

private:
    static LabelWidget* makeLabel(std::uint16_t flags, std::uint16_t flags2, QWidget* parent)
    {
        using Alignment = LabelWidget::Alignment;
        // The first match wins, so 0x0003 is Right. Wrapping is what a label gets with none of the
        // three bits; 0x0004 is needed for left-aligned text without it.
        const Alignment alignment = (flags2 & 0x0002)   ? Alignment::Right
                                    : (flags2 & 0x0001) ? Alignment::Centre
                                    : (flags2 & 0x0004) ? Alignment::Left
                                                        : Alignment::WrappedLeft;
        return new LabelWidget(parent, alignment, flags2 & 0x0008, flags & 0x0001);
    }
    void applyColors() override { label_->setColors(textColor_, backColor_); }
    LabelWidget* label_;
};

}  // namespace

// Returns nullptr for a kind without a class here; Form::createControl then returns nullptr as
// well and leaves the identifier unused.
std::unique_ptr<Control> makeControl(Form& form, int id, ObjectKind kind, std::uint16_t flags,
                                     std::uint16_t flags2, QWidget* parent)
{
    switch (kind) {
    case ObjectKind::Button: return std::make_unique<ButtonControl>(form, id, flags, flags2, parent);
    case ObjectKind::Edit: return std::make_unique<EditControl>(form, id, flags, flags2, parent);
    case ObjectKind::Label: return std::make_unique<LabelControl>(form, id, flags, flags2, parent);
    default: return nullptr;
    }
}

}  // namespace minaris
