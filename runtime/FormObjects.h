#pragma once
// Forms and their controls as the description reader and the game see them.
// A form's window is a peer that the platform makes (WindowPeer.h); the
// widget behind an object is named here only as an opaque pointer, for the
// platform's side (the control kinds) and its tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/ControlTable.h"
#include "runtime/FormEvents.h"
#include "runtime/FormFrame.h"
#include "runtime/FormKeys.h"
#include "runtime/MenuModel.h"
#include "runtime/ObjectKinds.h"
#include "runtime/drawing/Colors.h"
#include "runtime/platform/WindowPeer.h"
#include "runtime/text/SharedText.h"
#include "runtime/text/Text.h"

class QWidget;

namespace minaris {

class FormsRuntime;
class Form;
class DrawingSurface;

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
    // The font the font tags have made so far, before the widget has it: the
    // platform's own description of a font.
    struct DescribedFont;
    struct DescribedFontDeleter {
        void operator()(DescribedFont* font) const;
    };
    DescribedFont& describedFont();

    ObjectKind kind_;
    int id_;
    Form* form_;
    Text name_;
    std::unique_ptr<DescribedFont, DescribedFontDeleter> describedFont_;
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

class Form final : public FormObject {
public:
    // A hidden top-level window with the style that the flags give.
    Form(FormsRuntime& runtime, std::uint16_t flags);
    ~Form() override;

    FormsRuntime& runtime() { return runtime_; }

    // The form's parts, each with its own job: its controls, the handlers
    // bound to its objects' events, how its window is first shown, the parts
    // of the window's frame (menu bar, scroll bars, icon) and its keys.
    ControlTable& controls() { return controls_; }
    const ControlTable& controls() const { return controls_; }
    FormEvents& events() { return events_; }
    const FormEvents& events() const { return events_; }
    WindowStart& start() { return start_; }
    FormFrame& frame() { return frame_; }
    const FormFrame& frame() const { return frame_; }
    FormKeys& keys() { return keys_; }

    void setCaption(const Text& text) override;
    Text caption() const override;
    // Outer size and position in pixels, title bar and frame included.
    void setBounds(int left, int top, int width, int height) override;
    void setEnabled(bool enabled) override;
    QWidget* widget() override;
    DrawingSurface* surface() override { return surface_.get(); }
    const DrawingSurface* surface() const { return surface_.get(); }

    // The form's window as the platform shows it.
    WindowPeer& window() { return *window_; }

    // Tells a screen reader, when one listens, what the program just did.
    void announce(const Text& text);
    // The same for a text already in the player's language.
    void announceShown(const std::string& text);

    void setCopyMenu(bool enabled) { copyMenu_ = enabled; }
    bool copyMenu() const { return copyMenu_; }
    // 0: a text screen in pixels; 1: pixels; 2 to 6: physical units.
    int scaleMode() const;

    // What the copy commands copy as text: the characters of the text screen,
    // one text per row. The picture is the surface's.
    std::vector<Text> textScreenText() const;

    // In scale mode 0, unless minimised or maximised: a window larger than its
    // text screen's outer size in either dimension is given exactly that size.
    void limitToTextScreen();
    // Shows the window as start() leaves it.
    void showAsDescribed();

    // The frame that the runtime gives every form, whatever the desktop draws.
    static constexpr int borderWidth = 4;
    static constexpr int titleBarHeight = 19;
    static int outerWidthFor(int clientWidth) { return clientWidth + 2 * borderWidth; }
    static int outerHeightFor(int clientHeight) { return clientHeight + titleBarHeight + 2 * borderWidth; }

protected:
    int fontPixels(int size) const override;
    void fontChanged() override;

private:
    // Sizes the client area as asked, within the largest that the screen
    // allows; the size asked for is kept for the text screen's limit.
    void resizeClient(PixelSize size);

    FormsRuntime& runtime_;
    std::unique_ptr<WindowPeer> window_;
    std::unique_ptr<DrawingSurface> surface_;
    ControlTable controls_{*this};
    FormEvents events_;
    WindowStart start_;
    FormKeys keys_{*window_};
    FormFrame frame_{*this, *window_, keys_};
    PixelSize describedClientSize_;
    Text caption_;
    bool fixedFrame_;  // a thin fixed border or a dialog frame: no sizing
    bool copyMenu_ = false;
};

}  // namespace minaris
