// Controls that show a text and take no input: group frames, labels and item
// windows.
#include <QGroupBox>

#include "runtime/controls/WidgetControl.h"
#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

// The controls inside a frame are created inside its group box.
class FrameControl final : public WidgetControl {
public:
    explicit FrameControl(const ControlRequest& request)
        : WidgetControl(request, new QGroupBox(request.parent)), box_(static_cast<QGroupBox*>(widget_))
    {
        box_->setAutoFillBackground(true);
        applyColors();
    }
    void setCaption(const Text& text) override
    {
        // Read back as the widget holds it, whatever the language shows.
        const QString own = fromCp932(text);
        WidgetControl::setCaption(toCp932(own));
        box_->setTitle(shownText(own));
    }

private:
    void applyColors() override
    {
        setPaletteColors(box_, {{QPalette::Window, backColor_}, {QPalette::WindowText, textColor_}});
    }
    QGroupBox* box_;
};

class LabelControl final : public WidgetControl {
public:
    explicit LabelControl(const ControlRequest& request)
        : WidgetControl(request, makeLabel(request)), label_(static_cast<LabelWidget*>(widget_))
    {
        label_->onClick = [this] { raise(EventKind::Click); };
        label_->onDoubleClick = [this] { raise(EventKind::DblClick); };
        applyColors();
    }
    ~LabelControl() override
    {
        label_->onClick = nullptr;
        label_->onDoubleClick = nullptr;
    }
    void setCaption(const Text& text) override { label_->setText(SharedText(text)); }
    Text caption() const override { return label_->text(); }
    void setSharedCaption(const SharedText& text) override { label_->setText(text); }
    SharedText sharedCaption() const override { return label_->sharedText(); }

private:
    static LabelWidget* makeLabel(const ControlRequest& request)
    {
        using Alignment = LabelWidget::Alignment;
        const std::uint16_t flags2 = request.flags2;
        const Alignment alignment = (flags2 & labelFlag2::right) ? Alignment::Right
            : (flags2 & labelFlag2::centred)                     ? Alignment::Centre
            : (flags2 & labelFlag2::leftUnwrapped)               ? Alignment::Left
                                                                 : Alignment::WrappedLeft;
        return new LabelWidget(request.parent, alignment, flags2 & labelFlag2::ampersandShown,
                               request.flags & controlFlag::thinBorder);
    }
    void applyColors() override { label_->setColors(textColor_, backColor_); }
    LabelWidget* label_;
};

// An item window is a plain window that shows its caption as it is: black on
// white, wrapped, an ampersand being just a character. It reports nothing.
class ItemControl final : public WidgetControl {
public:
    explicit ItemControl(const ControlRequest& request)
        : WidgetControl(request,
                        new LabelWidget(request.parent, LabelWidget::Alignment::WrappedLeft, true,
                                        request.flags & controlFlag::thinBorder)),
          label_(static_cast<LabelWidget*>(widget_))
    {
    }
    void setCaption(const Text& text) override { label_->setText(SharedText(text)); }
    Text caption() const override { return label_->text(); }
    void setSharedCaption(const SharedText& text) override { label_->setText(text); }
    SharedText sharedCaption() const override { return label_->sharedText(); }

private:
    LabelWidget* label_;
};

}  // namespace

std::unique_ptr<Control> makeFrameControl(const ControlRequest& request)
{
    return std::make_unique<FrameControl>(request);
}

std::unique_ptr<Control> makeLabelControl(const ControlRequest& request)
{
    return std::make_unique<LabelControl>(request);
}

std::unique_ptr<Control> makeItemControl(const ControlRequest& request)
{
    return std::make_unique<ItemControl>(request);
}

}  // namespace minaris
