// The widgets of edit boxes: one line in an EditBox, several in a
// MultiLineEditBox, with the same typing rules, alignment, edge and reports.
#include <QScrollBar>
#include <QSignalBlocker>

#include "runtime/qt/controls/DeferredWidget.h"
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

// An edit box is made when it first shows or takes the focus, from a
// stand-in that takes the focus as the box would, on a click or a key
// (DeferredWidget): a form of thousands of edit boxes pays for a plain widget
// each, and for a box only where one shows. Until then the peer keeps the
// box's text.
template <typename Kind>
class EditPeer final : public QtControlPeer {
public:
    using Box = typename Kind::Box;

    EditPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, makeStandIn(this, style, parent))
    {
    }
    ~EditPeer() override
    {
        if (box_)
            Kind::forget(*box_);
    }

    void setText(const std::string& utf8) override
    {
        if (box_)
            Kind::setText(*box_, QString::fromStdString(utf8));
        else
            text_ = utf8;
    }
    std::string text() const override { return box_ ? Kind::text(*box_) : text_; }

private:
    // Called before the peer is made: the stand-in only keeps the peer, to
    // set the box up with once the peer is.
    static DeferredWidget* makeStandIn(EditPeer* peer, const ControlStyle& style, QWidget* parent)
    {
        auto* standIn = new DeferredWidget(parent, [peer, style](DeferredWidget& standIn) {
            Box* box = Kind::make(&standIn, style);
            peer->setUp(box, style);
            return box;
        });
        standIn->setFocusPolicy(Qt::StrongFocus);
        return standIn;
    }
    void setUp(Box* box, const ControlStyle& style)
    {
        box_ = box;
        takeFocusOnClickOnly(box_);
        giveEdge(box_, edgeOf(style));
        Kind::reportEdits(*box_, context(), [this] { report(PeerEvent::Edited); });
        reportFocusOf(box_);
        if (!text_.empty())
            Kind::setText(*box_, QString::fromStdString(text_));
        text_ = std::string();
        applyColors();
    }
    void applyColors() override
    {
        if (box_)
            setPaletteColors(box_, {{QPalette::Base, backColor_}, {QPalette::Text, textColor_}});
    }

    Box* box_ = nullptr;
    std::string text_;
};

struct OneLine {
    using Box = EditBox;
    static Box* make(QWidget* parent, const ControlStyle& style)
    {
        const TypingRules rules = typingRules(style);
        auto* edit = new EditBox(parent, rules.digitsOnly, rules.letterCase);
        edit->setAlignment(horizontalAlignment(style.alignment) | Qt::AlignVCenter);
        if (style.password)
            edit->setEchoMode(QLineEdit::Password);
        if (!style.scrollsSideways)
            limitToWidth(edit);
        return edit;
    }
    static void reportEdits(Box& box, QObject* context, std::function<void()> edited)
    {
        QObject::connect(&box, &QLineEdit::textEdited, context, std::move(edited));
    }
    static void forget(Box&) { }
    static void setText(Box& box, const QString& text)
    {
        const QSignalBlocker quiet(&box);
        box.setText(text);
    }
    static std::string text(const Box& box) { return box.text().toStdString(); }
};

struct SeveralLines {
    using Box = MultiLineEditBox;
    static Box* make(QWidget* parent, const ControlStyle& style)
    {
        MultiLineEditBox::Behaviour behaviour;
        behaviour.typing = typingRules(style);
        behaviour.alignment = horizontalAlignment(style.alignment);
        behaviour.scrollsDown = style.scrollsDown;
        behaviour.scrollsSideways = style.scrollsSideways;
        auto* edit = new MultiLineEditBox(parent, behaviour);
        edit->setVerticalScrollBarPolicy(style.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(style.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        return edit;
    }
    static void reportEdits(Box& box, QObject*, std::function<void()> edited) { box.onUserEdit = std::move(edited); }
    static void forget(Box& box) { box.onUserEdit = nullptr; }
    static void setText(Box& box, const QString& text) { box.setTextQuietly(text); }
    static std::string text(const Box& box) { return box.toPlainText().toStdString(); }
};

}  // namespace

std::unique_ptr<ControlPeer> makeEditPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    if (style.shape == ControlShape::EditArea)
        return std::make_unique<EditPeer<SeveralLines>>(style, listener, parent);
    return std::make_unique<EditPeer<OneLine>>(style, listener, parent);
}

}  // namespace minaris
