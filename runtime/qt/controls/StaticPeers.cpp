// The widgets of the controls that show a text and take no input: group
// frames, labels and item windows.
#include <QGroupBox>

#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/controls/QtControlPeer.h"

namespace minaris {

namespace {

// The controls inside a frame are created inside its group box.
class FramePeer final : public QtControlPeer {
public:
    FramePeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget_))
    {
        box_->setAutoFillBackground(true);
        applyColors();
    }
    void setText(const std::string& utf8) override { box_->setTitle(QString::fromStdString(utf8)); }

private:
    void applyColors() override
    {
        setPaletteColors(box_, {{QPalette::Window, backColor_}, {QPalette::WindowText, textColor_}});
    }
    QGroupBox* box_;
};

LabelWidget::Alignment labelAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left: return LabelWidget::Alignment::Left;
    case TextAlignment::Centre: return LabelWidget::Alignment::Centre;
    case TextAlignment::Right: return LabelWidget::Alignment::Right;
    case TextAlignment::WrappedLeft: break;
    }
    return LabelWidget::Alignment::WrappedLeft;
}

// A label keeps its text as it is; an item window is a label that is black on
// white and reports nothing.
class LabelPeer final : public QtControlPeer {
public:
    LabelPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(
              style, listener,
              new LabelWidget(parent, labelAlignment(style.alignment), style.ampersandShown, style.thinBorder)),
          label_(static_cast<LabelWidget*>(widget_)),
          coloured_(style.shape == ControlShape::Label)
    {
        if (!coloured_)
            return;
        label_->onClick = [this] { report(PeerEvent::Clicked); };
        label_->onDoubleClick = [this] { report(PeerEvent::DoubleClicked); };
        applyColors();
    }
    ~LabelPeer() override
    {
        label_->onClick = nullptr;
        label_->onDoubleClick = nullptr;
    }
    void setText(const std::string&) override { }
    void setSharedText(const SharedText& text) override { label_->setText(text); }
    SharedText sharedText() const override { return label_->sharedText(); }
    // A label's name says what its text is, before the text.
    void setSpokenName(const std::string& utf8) override { label_->setNameLead(QString::fromStdString(utf8)); }
    void setLabelFor(ControlPeer& named) override
    {
        if (auto* peer = dynamic_cast<QtControlPeer*>(&named))
            label_->setLabelFor(peer->widget());
    }

private:
    void applyColors() override
    {
        if (coloured_)
            label_->setColors(textColor_, backColor_);
    }
    LabelWidget* label_;
    bool coloured_;
};

}  // namespace

std::unique_ptr<ControlPeer> makeStaticPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    if (style.shape == ControlShape::Frame)
        return std::make_unique<FramePeer>(style, listener, parent);
    return std::make_unique<LabelPeer>(style, listener, parent);
}

}  // namespace minaris
