#pragma once
// Forms and their controls as the description reader and the game see them.
// The Qt widgets behind them stay inside the runtime.
#include <QFont>
#include <QSize>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/MenuModel.h"
#include "runtime/drawing/Colors.h"
#include "runtime/text/SharedText.h"
#include "runtime/text/Text.h"

class QMenuBar;
class QScrollBar;
class QShortcut;
class QPainter;
class QWidget;

namespace minaris {

class FormsRuntime;
class Form;
class CommandMenu;
class SystemMenu;
class DrawingSurface;

enum class ObjectKind : std::int16_t {
    Form = 0,
    Button = 3,
    Option = 4,
    Check = 5,
    Frame = 6,
    Edit = 7,
    Label = 8,
    List = 9,
    HScroll = 10,
    VScroll = 11,
    Combo = 12,
    Picture = 13,
    Item = 14,
    BitmapButton = 15,
    Timer = 16,
    Media = 17,
    Printer = 18,
};

// Every kind a description can create, in the order of their numbers.
inline constexpr std::array allObjectKinds{
    ObjectKind::Form,  ObjectKind::Button,  ObjectKind::Option, ObjectKind::Check,        ObjectKind::Frame,
    ObjectKind::Edit,  ObjectKind::Label,   ObjectKind::List,   ObjectKind::HScroll,      ObjectKind::VScroll,
    ObjectKind::Combo, ObjectKind::Picture, ObjectKind::Item,   ObjectKind::BitmapButton, ObjectKind::Timer,
    ObjectKind::Media, ObjectKind::Printer,
};
static_assert(std::ranges::is_sorted(allObjectKinds), "the last kind is the highest");
inline constexpr ObjectKind lastObjectKind = allObjectKinds.back();

// Whether a description's kind number names a kind that can be created.
constexpr bool isObjectKind(std::int32_t number)
{
    for (ObjectKind kind : allObjectKinds) {
        if (int(kind) == number)
            return true;
    }
    return false;
}

// Event kinds: a description's event code minus 100.
enum class EventKind : int {
    InitMenu = 0,
    On = 1,
    Change = 2,
    Start = 3,
    End = 4,
    SetFocus = 5,
    KillFocus = 6,
    Resize = 7,
    Click = 8,
    DblClick = 9,
    MouseDown = 10,
    MouseUp = 11,
    MouseMove = 12,
    Updated = 13,
    Done = 14,
    Timer = 15,
    AbortDoc = 16,
    QueryClose = 17,
};
constexpr int eventKindCount = 18;

// The suffix that makes a handler's usual name: the object's name, then this.
std::string_view eventSuffix(EventKind kind);

using HandlerEntry = void (*)();

struct BoundHandler {
    EventKind kind;
    HandlerEntry entry;
    Text exportName;  // with its FE$ prefix
};
using EventTable = std::vector<BoundHandler>;

class FormObject {
public:
    virtual ~FormObject();

    ObjectKind kind() const { return kind_; }
    int id() const { return id_; }
    Form& form() { return *form_; }
    const Text& name() const { return name_; }
    void setName(Text name) { name_ = std::move(name); }

    virtual void setCaption(const Text& text) = 0;
    virtual Text caption() const = 0;
    // The same for a shared text: an object that keeps its caption as it is
    // (a label) keeps these bytes; the others take them as any caption.
    virtual void setSharedCaption(const SharedText& text) { setCaption(text.text()); }
    virtual SharedText sharedCaption() const { return SharedText(caption()); }
    virtual void setBounds(int left, int top, int width, int height) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setTextColor(ColorValue) { }
    virtual void setBackColor(ColorValue) { }

    // Font tags: each takes the object's current font, changes the one
    // attribute it names and keeps the new font as the object's, so a run of
    // them accumulates. The widget gets the run's font in one step, from
    // applyDescribedFont(): a widget that lays out its text on every font
    // change (an edit box) lays it out once, in the font it is shown with.
    enum class FontAttribute { Size, Bold, Italic, Underline, Strikeout };
    void setFontAttribute(FontAttribute attribute, int value);
    void setFontFace(const Text& face, int characterSet, int pitchAndFamily);
    void applyDescribedFont();

    // The mouse cursor over the object: one of the system's standard cursors by
    // its number, or a cursor resource of the program (false when missing).
    void setCursorNumber(std::int32_t number);
    bool setCursorResource(const Text& name);

    // Operands of the tags that only some kinds take; the reader lets only
    // those kinds have them, and the others ignore them.
    virtual void setScrollRange(int /*minimum*/, int /*maximum*/) { }
    virtual void setScrollSteps(int /*small*/, int /*large*/) { }
    virtual void setTimer(bool /*enabled*/, int /*interval*/) { }
    // False when the program has no bitmap resource of that name.
    virtual bool setBitmap(const Text& /*resourceName*/) { return true; }
    virtual void setKeptValues(int /*tag*/, int /*first*/, int /*second*/) { }
    virtual void setTip(const Text& /*text*/) { }

    // The widget behind the object: a form's top-level window, a control's
    // own widget. Children are created inside it.
    virtual QWidget* widget() = 0;
    // What a form or a picture box draws on; nullptr for other kinds.
    virtual DrawingSurface* surface() { return nullptr; }

    // Raises an event of this object; queued when a handler is found.
    void raise(EventKind kind);

protected:
    FormObject(ObjectKind kind, int id, Form* form) : kind_(kind), id_(id), form_(form) { }

    // The pixel height of the glyphs for a FONT_SIZE operand: for controls the
    // size is in points.
    virtual int fontPixels(int size) const;
    // After every font change; a drawing surface measures its cells again.
    virtual void fontChanged() { }

private:
    // The font the font tags have made so far, before the widget has it.
    QFont describedFont();

    ObjectKind kind_;
    int id_;
    Form* form_;
    Text name_;
    std::optional<QFont> describedFont_;
};

class Control : public FormObject {
public:
    using FormObject::FormObject;

    // For assistive technology alone, beside what the control shows: a name
    // in place of the one that its text gives (a label puts it before its
    // text instead, as what that text is), a description of what it does,
    // and, for a label, the control that it names (a label so named says
    // which label names it).
    void setSpokenName(const Text& name);
    void setSpokenDescription(const Text& description);
    void setLabelFor(Control& named);
};

class FormWindow;
class DrawingSurface;

class Form final : public FormObject {
public:
    // A hidden top-level window with the style that the flags give.
    Form(FormsRuntime& runtime, std::uint16_t flags);
    ~Form() override;

    FormsRuntime& runtime() { return runtime_; }

    // A new control inside parent's window (this form's or another control's);
    // nullptr for a kind that the runtime cannot create.
    Control* createControl(ObjectKind kind, std::uint16_t flags, std::uint16_t flags2, FormObject& parent);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* findControl(std::string_view name);  // case ignored

    void setCaption(const Text& text) override;
    Text caption() const override;
    // Outer size and position in pixels, title bar and frame included.
    void setBounds(int left, int top, int width, int height) override;
    void setEnabled(bool enabled) override;
    QWidget* widget() override;
    DrawingSurface* surface() override { return surface_.get(); }

    // The menus of the form's window: its own system menu and the program's
    // command menu.
    SystemMenu& systemMenu();
    CommandMenu& commandMenu();
    // Tells a screen reader, when one listens, what the program just did.
    void announce(const Text& text);
    // The same for a text already in the player's language.
    void announceShown(const QString& text);

    // The window's icon: the program's icon resource of that name, or the
    // system's default application icon when there is none.
    void setIcon(const Text& iconName);

    // A menu bar at the top of the window, above the client area; choosing a
    // command, from the menu or by its accelerator, calls onCommand with it.
    void setMenuBar(const std::vector<MenuItem>& items, const std::vector<Accelerator>& accelerators,
                    std::function<void(int command)> onCommand);
    int menuBarHeight() const;

    // A key (one chord in Qt's portable key sequence text) that clicks a push
    // button, as the mouse does, while the window has the keyboard: from any
    // of its widgets, or, with a control given, only while the focus is
    // within it (or, outside, only while it is not). A hidden or disabled
    // button is not clicked. The key is a key press of the window's, not a
    // shortcut (see WindowKeys).
    enum class KeyFocus { Within, Outside };
    void clickOnKey(const Text& keys, Control& button, Control* focus = nullptr, KeyFocus where = KeyFocus::Within);
    // Keeps the menu bar and the window's own scroll bars along its edges.
    void layOutFrameParts();

    void setCopyMenu(bool enabled) { copyMenu_ = enabled; }
    bool copyMenu() const { return copyMenu_; }
    // 0: a text screen in pixels; 1: pixels; 2 to 6: physical units.
    int scaleMode() const;

    // What the copy commands copy: the characters of the text screen, one text
    // per row, and the form's own picture (text and drawings, no controls)
    // painted onto any device, a bitmap or a recorded picture.
    std::vector<Text> textScreenText() const;
    void paintPicture(QPainter& painter) const;
    QSize pictureSize() const;

    // How the window is first shown.
    void setShownAtStart(bool shown) { shownAtStart_ = shown; }
    void setMinimizedAtStart(bool minimized) { minimizedAtStart_ = minimized; }
    void setMaximizedAtStart(bool maximized) { maximizedAtStart_ = maximized; }

    // In scale mode 0, unless minimised or maximised: a window larger than its
    // text screen's outer size in either dimension is given exactly that size.
    void limitToTextScreen();
    // Shows the window as the description left it.
    void showAsDescribed();

    void setEventTable(int objectId, EventTable table);
    const EventTable* eventTable(int objectId) const;
    // The first entry for the kind in the object's table, found at once
    // however long the table: nullptr when there is none.
    const BoundHandler* boundHandler(int objectId, EventKind kind) const;

    // The frame that the runtime gives every form, whatever the desktop draws.
    static constexpr int borderWidth = 4;
    static constexpr int titleBarHeight = 19;
    static int outerWidthFor(int clientWidth) { return clientWidth + 2 * borderWidth; }
    static int outerHeightFor(int clientHeight) { return clientHeight + titleBarHeight + 2 * borderWidth; }

protected:
    int fontPixels(int size) const override;
    void fontChanged() override;

private:
    int nextControlId(ObjectKind kind);
    // Sizes the client area as asked, within the largest that the screen
    // allows; the size asked for is kept for the text screen's limit.
    void resizeClient(QSize size);
    QSize largestClientSize() const;
    bool commandEnabled(int command) const;

    FormsRuntime& runtime_;
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<DrawingSurface> surface_;
    std::vector<std::unique_ptr<Control>> controls_;
    // The identifiers given so far, and for each kind where its search for a
    // free one goes on: every number from the kind's start up to there is used.
    std::unordered_set<int> usedIds_;
    std::array<int, int(lastObjectKind) + 1> nextIdSearch_{};
    struct IndexedEventTable {
        EventTable entries;
        std::array<int, eventKindCount> firstOfKind;  // -1: none
    };
    std::map<int, IndexedEventTable> eventTables_;
    QMenuBar* menuBar_ = nullptr;
    QScrollBar* verticalScrollBar_ = nullptr;    // with the style's vertical scroll bar
    QScrollBar* horizontalScrollBar_ = nullptr;  // and horizontal one
    std::vector<QShortcut*> menuShortcuts_;
    QSize describedClientSize_;
    Text caption_;
    bool fixedFrame_;  // a thin fixed border or a dialog frame: no sizing
    bool copyMenu_ = false;
    bool shownAtStart_ = true;
    bool minimizedAtStart_ = false;
    bool maximizedAtStart_ = false;
};

}  // namespace minaris
