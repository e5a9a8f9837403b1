// The widgets of edit boxes: one line in an EditBox, several in a
// MultiLineEditBox, with the same typing rules, alignment, edge and reports.
#include <QScrollBar>
#include <QSignalBlocker>

#include "runtime/qt/controls/EditBox.h"
#include "runtime/qt/controls/MultiLineEditBox.h"
#include "runtime/qt/controls/QtControlPeer.h"
#include "runtime/qt/controls/TypingRules.h"
#include "runtime/qt/drawing/Edges.h"

namespace minaris {

namespace {

TypingRules typingRules(const ControlStyle& style)
{
    const auto letterCase = style.letterCase == LetterCase::Upper ? EditBox::Case::Upper
        : style.letterCase == LetterCase::Lower                   ? EditBox::Case::Lower
                                                                  : EditBox::Case::AsTyped;
    return {style.digitsOnly, letterCase};
}

Qt::Alignment horizontalAlignment(TextAlignment alignment)
{
    if (alignment == TextAlignment::Right)
        return Qt::AlignRight;
    if (alignment == TextAlignment::Centre)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Edge edgeOf(const ControlStyle& style) { return style.edge == EdgeStyle::Sunken ? Edge::Sunken : Edge::Thin; }

class EditLinePeer final : public QtControlPeer {
public:
    EditLinePeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, makeEdit(style, parent)), edit_(static_cast<EditBox*>(widget_))
    {
        edit_->setAlignment(horizontalAlignment(style.alignment) | Qt::AlignVCenter);
        if (style.password)
            edit_->setEchoMode(QLineEdit::Password);
        giveEdge(edit_, edgeOf(style));
        if (!style.scrollsSideways)
            limitToWidth(edit_);
        QObject::connect(edit_, &QLineEdit::textEdited, context(), [this] { report(PeerEvent::Edited); });
        reportFocusOf(edit_);
        applyColors();
    }

    void setText(const std::string& utf8) override
    {
        const QSignalBlocker quiet(edit_);
        edit_->setText(QString::fromStdString(utf8));
    }
    std::string text() const override { return edit_->text().toStdString(); }

private:
    static EditBox* makeEdit(const ControlStyle& style, QWidget* parent)
    {
        const TypingRules rules = typingRules(style);
        return new EditBox(parent, rules.digitsOnly, rules.letterCase);
    }
    void applyColors() override
    {
        setPaletteColors(edit_, {{QPalette::Base, backColor_}, {QPalette::Text, textColor_}});
    }
    EditBox* edit_;
};

class EditAreaPeer final : public QtControlPeer {
public:
    EditAreaPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, makeEdit(style, parent)), edit_(static_cast<MultiLineEditBox*>(widget_))
    {
        edit_->setVerticalScrollBarPolicy(style.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit_->setHorizontalScrollBarPolicy(style.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        giveEdge(edit_, edgeOf(style));
        edit_->onUserEdit = [this] { report(PeerEvent::Edited); };
        reportFocusOf(edit_);
        applyColors();
    }
    ~EditAreaPeer() override { edit_->onUserEdit = nullptr; }

    void setText(const std::string& utf8) override { edit_->setTextQuietly(QString::fromStdString(utf8)); }
    std::string text() const override { return edit_->toPlainText().toStdString(); }

private:
    static MultiLineEditBox* makeEdit(const ControlStyle& style, QWidget* parent)
    {
        MultiLineEditBox::Behaviour behaviour;
        behaviour.typing = typingRules(style);
        behaviour.alignment = horizontalAlignment(style.alignment);
        behaviour.scrollsDown = style.scrollsDown;
        behaviour.scrollsSideways = style.scrollsSideways;
        return new MultiLineEditBox(parent, behaviour);
    }
    void applyColors() override
    {
        setPaletteColors(edit_, {{QPalette::Base, backColor_}, {QPalette::Text, textColor_}});
    }
    MultiLineEditBox* edit_;
};

}  // namespace

std::unique_ptr<ControlPeer> makeEditPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    if (style.shape == ControlShape::EditArea)
        return std::make_unique<EditAreaPeer>(style, listener, parent);
    return std::make_unique<EditLinePeer>(style, listener, parent);
}

}  // namespace minaris
