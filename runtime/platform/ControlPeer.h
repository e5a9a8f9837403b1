#pragma once
// A control as the platform shows it: a child window of a form's window, or of
// a frame inside it. The control (runtime/controls/) decides what it is to be
// from its flags, what its caption does and which of its events the player's
// doing raises; the peer only shows it so and reports what the player did.
#include <string>

#include "runtime/drawing/Colors.h"
#include "runtime/platform/ObjectPeer.h"
#include "runtime/text/SharedText.h"

namespace minaris {

class DrawingSurface;
struct Resource;

// What a peer is: the system's control that stands behind it.
enum class ControlShape {
    PushButton,
    OptionButton,
    CheckBox,
    BitmapButton,
    Frame,
    Label,
    Item,  // a plain window that shows its text as it is
    EditLine,
    EditArea,  // several lines
    List,
    DropDownCombo,
    SimpleCombo,  // the line above its list, always shown
    ScrollBar,
    Picture,
    Hidden,  // a window that is never seen (a timer's)
};

enum class TextAlignment { WrappedLeft, Left, Centre, Right };
enum class LetterCase { AsTyped, Upper, Lower };
enum class Selection { Single, Multiple, Extended };
enum class EdgeStyle { Thin, Sunken };

// Everything a peer needs to know when it is made; each shape reads the
// fields that concern it.
struct ControlStyle {
    ControlShape shape = ControlShape::Hidden;
    bool visible = true;
    bool enabled = true;
    bool thinBorder = false;
    EdgeStyle edge = EdgeStyle::Thin;
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
    // Option buttons with the same number under the same parent exclude each
    // other; the number changes where a group starts.
    int optionGroup = 0;
    bool isDefault = false;   // a push button
    bool threeState = false;  // a check box
    // Labels and edit boxes.
    TextAlignment alignment = TextAlignment::Left;
    bool ampersandShown = false;
    // Edit boxes and the lines of combo boxes.
    bool password = false;
    bool digitsOnly = false;
    LetterCase letterCase = LetterCase::AsTyped;
    bool scrollsSideways = false;
    bool scrollsDown = false;
    // List and combo boxes.
    Selection selection = Selection::Single;
    bool sorted = false;
    bool editable = false;  // a drop-down combo box's line
    bool vertical = false;  // a scroll bar
};

// What the player did to a control, as its peer reports it.
enum class PeerEvent {
    Pressed,        // a button pushed, an option or check box clicked
    Edited,         // text typed or pasted, not set by the program
    Picked,         // a selection or a combo box's item changed by the player
    Scrolled,       // a scroll bar moved by the player
    Clicked,        // a label clicked
    DoubleClicked,  // a label or an item of a list double-clicked
    FocusIn,
    FocusOut,
    TimerTick,
};

class ControlListener {
public:
    virtual ~ControlListener() = default;
    virtual void peerEvent(PeerEvent event) = 0;
};

class ControlPeer : public ObjectPeer {
public:
    virtual ~ControlPeer() = default;

    // Outside its parent's client area; a negative size counts as none.
    virtual void setBounds(int left, int top, int width, int height) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setTextColor(Rgb color) = 0;
    virtual void setBackColor(Rgb color) = 0;

    // The text it shows, in UTF-8, set without an event; and what it holds
    // (an edit box's lines, a list's selected item), or empty for a shape
    // that holds no text of its own.
    virtual void setText(const std::string& utf8) = 0;
    virtual std::string text() const = 0;
    // A label's text, kept as it is (code page 932) however long it is.
    virtual void setSharedText(const SharedText&) { }
    virtual SharedText sharedText() const { return {}; }

    // Scroll bars.
    virtual void setScrollRange(int /*minimum*/, int /*maximum*/) { }
    virtual void setScrollSteps(int /*small*/, int /*large*/) { }
    // A tick each interval of milliseconds; 0 stops.
    virtual void setTimer(int /*interval*/) { }
    // Bitmap buttons: a bitmap resource, or nullptr for none; false when the
    // resource holds no image that the platform reads.
    virtual bool setBitmap(const Resource* /*bitmap*/) { return true; }
    virtual void keepValues(int /*tag*/, int /*first*/, int /*second*/) { }
    virtual void setTip(const std::string& /*utf8*/) { }
    // A picture box's drawing surface, which the peer keeps as long as it
    // shows it; nullptr for other shapes.
    virtual DrawingSurface* surface() { return nullptr; }

    // For assistive technology: a name in place of the one its text gives
    // (a label's is a lead before its text), a description of what it does,
    // and the control that a label names.
    virtual void setSpokenName(const std::string& utf8) = 0;
    virtual void setSpokenDescription(const std::string& utf8) = 0;
    virtual void setLabelFor(ControlPeer& /*named*/) { }
};

}  // namespace minaris
