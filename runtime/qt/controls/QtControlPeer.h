#pragma once
// A control's peer on Qt: what the widgets of every kind share, and the makers
// of each kind that the platform's makeControl chooses from.
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "runtime/platform/ControlPeer.h"
#include "runtime/qt/WidgetLook.h"

class QButtonGroup;

namespace minaris {

// A child widget of its parent behind a control: bounds, a text and
// background colour, the focus and the spoken texts. The widget belongs to its
// parent window and outlives the peer, so every connection and event filter
// that reaches back into the peer is made with the peer's context() and ends
// with the peer.
class QtControlPeer : public ControlPeer {
public:
    QtControlPeer(const ControlStyle& style, ControlListener& listener, QWidget* widget);
    ~QtControlPeer() override;

    QWidget* widget() const { return widget_; }

    void setBounds(int left, int top, int width, int height) override;
    void setEnabled(bool enabled) override;
    void setTextColor(Rgb color) override;
    void setBackColor(Rgb color) override;
    // A shape that shows no text keeps none.
    void setText(const std::string&) override { }
    std::string text() const override { return {}; }
    void setSpokenName(const std::string& utf8) override;
    void setSpokenDescription(const std::string& utf8) override;
    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void setCursor(CursorShape shape) override { look_.setCursor(shape); }
    bool setCursorImage(const Resource& cursor) override { return look_.setCursorImage(cursor); }

protected:
    // Called by each kind once its widget is set up, and on every colour change.
    virtual void applyColors() { }

    void report(PeerEvent event) { listener_.peerEvent(event); }
    // FocusIn and FocusOut when the watched widget gains or loses the focus.
    void reportFocusOf(QWidget* watched);

    QObject* context() { return &context_; }

    QWidget* widget_;
    QColor textColor_ = Qt::black;
    QColor backColor_ = Qt::white;

private:
    ControlListener& listener_;
    WidgetLook look_{*widget_};
    QObject context_;
    std::unique_ptr<QObject> focusReporter_;
};

// The font and focus that every control's widget starts with, set before the
// kind sets its widget up; a picture box's keeps its own.
void giveControlDefaults(QWidget* widget);

// Widgets that take the focus take it on a click only.
void takeFocusOnClickOnly(QWidget* widget);

// The exclusive group of option buttons of that number under parent: the
// parent's open one when it has that number, else a new one, which becomes the
// parent's open group.
QButtonGroup* optionGroupToJoin(QWidget* parent, int number);

struct RoleColor {
    QPalette::ColorRole role;
    QColor color;
};
// Sets colour roles of a widget's palette, in every colour group.
void setPaletteColors(QWidget* widget, std::initializer_list<RoleColor> colors);

// The peer of the style's shape, its widget a child of parent.
std::unique_ptr<ControlPeer> makeControlPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);

std::unique_ptr<ControlPeer> makeButtonPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);
std::unique_ptr<ControlPeer> makeStaticPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);
std::unique_ptr<ControlPeer> makeEditPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);
std::unique_ptr<ControlPeer> makeListPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);
std::unique_ptr<ControlPeer> makeScrollBarPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);
std::unique_ptr<ControlPeer> makePicturePeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);
std::unique_ptr<ControlPeer> makeHiddenPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent);

}  // namespace minaris
