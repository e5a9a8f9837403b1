#pragma once
// Forms and their controls as the description reader and the game see them.
// The Qt widgets behind them stay inside the runtime.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/Text.h"

class QPainter;
class QSize;
class QWidget;

namespace minaris {

class FormsRuntime;
class Form;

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

// Colour values: red in the low byte, then green, then blue.
using ColorValue = std::uint32_t;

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
    virtual void setBounds(int left, int top, int width, int height) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setTextColor(ColorValue) {}
    virtual void setBackColor(ColorValue) {}

    // Font tags: each takes the object's current font, changes the one
    // attribute it names and gives the new font to the object at once, so a
    // run of them accumulates.
    enum class FontAttribute { Size, Bold, Italic, Underline, Strikeout };
    void setFontAttribute(FontAttribute attribute, int value);
    void setFontFace(const Text& face, int characterSet, int pitchAndFamily);

    // Operands of the tags that only some kinds take; the reader lets only
    // those kinds have them, and the others ignore them.
    virtual void setScrollRange(int /*minimum*/, int /*maximum*/) {}
    virtual void setScrollSteps(int /*small*/, int /*large*/) {}
    virtual void setTimer(bool /*enabled*/, int /*interval*/) {}
    // False when the program has no bitmap resource of that name.
    virtual bool setBitmap(const Text& /*resourceName*/) { return true; }
    virtual void setKeptValues(int /*tag*/, int /*first*/, int /*second*/) {}
    virtual void setTip(const Text& /*text*/) {}

    // The window behind the object; children are created inside it.
    virtual QWidget* window() = 0;

    // Raises an event of this object; queued when a handler is found.
    void raise(EventKind kind);

protected:
    FormObject(ObjectKind kind, int id, Form* form) : kind_(kind), id_(id), form_(form) {}

    // The pixel height of the glyphs for a FONT_SIZE operand: for controls the
    // size is in points.
    virtual int fontPixels(int size) const;
    // After every font change; a drawing surface measures its cells again.
    virtual void fontChanged() {}

private:
    ObjectKind kind_;
    int id_;
    Form* form_;
    Text name_;
};

class Control : public FormObject {
public:
    using FormObject::FormObject;
};

class FormWindow;
class KeptImage;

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
    // Outer size and position, title bar and frame included.
    void setBounds(int left, int top, int width, int height) override;
    void setEnabled(bool enabled) override;
    QWidget* window() override;

    void setTextScreen(int columns, int rows);
    void setKeepBitmap(bool keep) { keepBitmap_ = keep; }
    void setTextColorIndex(int index);
    void setDrawColorIndex(int index);
    void setBackColorIndex(int index);
    void setCopyMenu(bool enabled) { copyMenu_ = enabled; }
    bool copyMenu() const { return copyMenu_; }
    // 0: a text screen in pixels; 1: pixels; 2 to 6: physical units.
    int scaleMode() const { return scaleMode_; }

    // What the copy commands copy: the characters of the text screen, one text
    // per row, and the form's own picture (text and drawings, no controls)
    // painted onto any device, a bitmap or a recorded picture.
    std::vector<Text> textScreenText() const;
    void paintPicture(QPainter& painter) const;
    QSize pictureSize() const;
    void setShownAtStart(bool shown) { shownAtStart_ = shown; }

    // Limits the window's outer size to its text screen's outer size.
    void limitToTextScreen();
    // Shows the window as the description left it, and paints it once.
    void showAsDescribed();

    void setEventTable(int objectId, EventTable table) { eventTables_[objectId] = std::move(table); }
    const EventTable* eventTable(int objectId) const;

    void drawLine(int x1, int y1, int x2, int y2);
    void setTextArea(int firstRow, int rowCount);
    KeptImage& keptImage() { return *keptImage_; }

    // The frame that the runtime gives every form, whatever the desktop draws.
    static constexpr int borderWidth = 4;
    static constexpr int titleBarHeight = 19;
    static int outerWidthFor(int clientWidth) { return clientWidth + 2 * borderWidth; }
    static int outerHeightFor(int clientHeight) { return clientHeight + titleBarHeight + 2 * borderWidth; }

    struct CellSize {
        int width, height;
    };
    CellSize cellSize() const;
    int textScreenColumns() const { return columns_; }
    int textScreenRows() const { return rows_; }
    int textCursorRow() const { return cursorRow_; }
    int textCursorColumn() const { return cursorColumn_; }

protected:
    int fontPixels(int size) const override;
    void fontChanged() override;

private:
    int nextControlId(ObjectKind kind) const;

    FormsRuntime& runtime_;
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<KeptImage> keptImage_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<int, EventTable> eventTables_;
    int columns_ = 80;
    int rows_ = 24;
    int textColorIndex_ = 7;
    int drawColorIndex_ = 15;
    int backColorIndex_ = 0;
    int textAttribute_ = 4;
    int firstTextRow_ = 0;
    int textRowCount_ = 0;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    int scaleMode_ = 0;
    bool keepBitmap_ = true;
    bool copyMenu_ = false;
    bool shownAtStart_ = true;
};

}  // namespace minaris
