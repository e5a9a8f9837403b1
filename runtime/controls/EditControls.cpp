// Edit boxes: one line in an EditBox, several in a MultiLineEditBox, with the
// same typing rules, alignment, edge and events.
#include <QScrollBar>
#include <QSignalBlocker>

#include "runtime/controls/TypingRules.h"
#include "runtime/controls/WidgetControl.h"
#include "runtime/qt/controls/EditBox.h"
#include "runtime/qt/controls/MultiLineEditBox.h"
#include "runtime/qt/drawing/Edges.h"
#include "runtime/qt/text/Cp932.h"

namespace minaris {

namespace {

TypingRules typingRules(std::uint16_t flags2)
{
    const auto letterCase = (flags2 & editFlag2::upperCase) ? EditBox::Case::Upper
        : (flags2 & editFlag2::lowerCase)                   ? EditBox::Case::Lower
                                                            : EditBox::Case::AsTyped;
    return {bool(flags2 & editFlag2::digitsOnly), letterCase};
}

Qt::Alignment horizontalAlignment(std::uint16_t flags2)
{
    if (flags2 & editFlag2::right)
        return Qt::AlignRight;
    if (flags2 & editFlag2::centred)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Edge edgeOf(std::uint16_t flags) { return (flags & controlFlag::sunkenEdge) ? Edge::Sunken : Edge::Thin; }

// One line has no room for scroll bars: the scroll-bar flags are left unused.
class EditControl final : public WidgetControl {
public:
    explicit EditControl(const ControlRequest& request)
        : WidgetControl(request, makeEdit(request)), edit_(static_cast<EditBox*>(widget_))
    {
        edit_->setAlignment(horizontalAlignment(request.flags2) | Qt::AlignVCenter);
        if (request.flags2 & editFlag2::password)
            edit_->setEchoMode(QLineEdit::Password);
        giveEdge(edit_, edgeOf(request.flags));
        if (!(request.flags2 & editFlag2::scrollsSideways))
            limitToWidth(edit_);
        QObject::connect(edit_, &QLineEdit::textEdited, context(), [this] { raise(EventKind::Change); });
        reportFocusOf(edit_);
        applyColors();
    }

    // The contents without a change event: the runtime's text service raises it.
    void setCaption(const Text& text) override
    {
        const QSignalBlocker quiet(edit_);
        edit_->setText(fromCp932(text));
    }
    Text caption() const override { return toCp932(edit_->text()); }

private:
    static EditBox* makeEdit(const ControlRequest& request)
    {
        const TypingRules rules = typingRules(request.flags2);
        return new EditBox(request.parent, rules.digitsOnly, rules.letterCase);
    }
    void applyColors() override
    {
        setPaletteColors(edit_, {{QPalette::Base, backColor_}, {QPalette::Text, textColor_}});
    }
    EditBox* edit_;
};

// Lines end in CR LF in the game's texts, in LF in the box.
class MultiLineEditControl final : public WidgetControl {
public:
    explicit MultiLineEditControl(const ControlRequest& request)
        : WidgetControl(request, makeEdit(request)), edit_(static_cast<MultiLineEditBox*>(widget_))
    {
        edit_->setVerticalScrollBarPolicy((request.flags & controlFlag::verticalScrollBar) ? Qt::ScrollBarAlwaysOn
                                                                                           : Qt::ScrollBarAlwaysOff);
        edit_->setHorizontalScrollBarPolicy(
            (request.flags & controlFlag::horizontalScrollBar) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        giveEdge(edit_, edgeOf(request.flags));
        edit_->onUserEdit = [this] { raise(EventKind::Change); };
        reportFocusOf(edit_);
        applyColors();
    }
    ~MultiLineEditControl() override { edit_->onUserEdit = nullptr; }

    void setCaption(const Text& text) override
    {
        QString lines = fromCp932(text);
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        edit_->setTextQuietly(lines);
    }
    Text caption() const override
    {
        return toCp932(edit_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    }

private:
    static MultiLineEditBox* makeEdit(const ControlRequest& request)
    {
        // A scroll bar lets the box scroll its way whatever the typing flags say.
        MultiLineEditBox::Behaviour behaviour;
        behaviour.typing = typingRules(request.flags2);
        behaviour.alignment = horizontalAlignment(request.flags2);
        behaviour.scrollsDown =
            (request.flags2 & editFlag2::scrollsDown) || (request.flags & controlFlag::verticalScrollBar);
        behaviour.scrollsSideways =
            (request.flags2 & editFlag2::scrollsSideways) || (request.flags & controlFlag::horizontalScrollBar);
        return new MultiLineEditBox(request.parent, behaviour);
    }
    void applyColors() override
    {
        setPaletteColors(edit_, {{QPalette::Base, backColor_}, {QPalette::Text, textColor_}});
    }
    MultiLineEditBox* edit_;
};

}  // namespace

std::unique_ptr<Control> makeEditControl(const ControlRequest& request)
{
    if (request.flags2 & editFlag2::multiLine)
        return std::make_unique<MultiLineEditControl>(request);
    return std::make_unique<EditControl>(request);
}

}  // namespace minaris
