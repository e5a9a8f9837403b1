// The controls' own rules over a platform that only records what its peers are
// told: what a caption becomes on the way to the peer and back, which option
// buttons share a group, which event each report of a peer raises, and what
// the timer and bitmap tags ask of the peer. No system's window is made.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "runtime/CreateFlags.h"
#include "runtime/FormsRuntime.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/text/Cp932.h"
#include "tests/support/FakePlatform.h"

namespace minaris::test {
namespace {

// Follows a caption, flag, timer or bitmap from a Control to its peer and an event back, with no
// real window. The fixture's runtime makes its controls through RecordingPlatform, which gives
// each one a RecordingPeer that stores what it is told. Tests act on the Control, then read the
// peer's fields; for the other direction they call the peer's listener and take the raised event
// off the runtime's queue. What the runtime settles when it makes a control, such as its option
// group, is read from the peer's copy of the style.
class RecordingPeer final : public ControlPeer {
public:
    RecordingPeer(const ControlStyle& style, ControlListener& listener) : style(style), listener(listener) { }

    ControlStyle style;
    ControlListener& listener;
    std::string shownText;
    SharedText keptText;
    // Starts at a value no timer row expects, so a control that never told its peer an interval
    // would fail the comparison even where 0 is wanted.
    int timerInterval = -1;
    int bitmapsAsked = 0;

    void setBounds(int, int, int, int) override { }
    void setEnabled(bool) override { }
    void setTextColor(Rgb) override { }
    void setBackColor(Rgb) override { }
    // Kept apart from what setSharedText stores, so that a test can tell by which of the two ways
    // a caption arrived.
    void setText(const std::string& utf8) override { shownText = utf8; }
    std::string text() const override { return shownText; }
    void setSharedText(const SharedText& text) override { keptText = text; }
    SharedText sharedText() const override { return keptText; }
    void setTimer(int interval) override { timerInterval = interval; }
    // Accepts a null resource too, so a refusal seen by a test must come from the control and not
    // from here.
    bool setBitmap(const Resource*) override
    {
        ++bitmapsAsked;
        return true;
    }
    void setSpokenName(const std::string&) override { }
    void setSpokenDescription(const std::string&) override { }
    void setFontAttribute(FontAttribute, int) override { }
    void setFontFace(const std::string&, int) override { }
    bool applyFont() override { return false; }
    void setCursor(CursorShape) override { }
    bool setCursorImage(const Resource&) override { return false; }
};

// A window that does nothing; a form over it has no surface.
class IdleWindow final : public WindowPeer {
public:
    std::unique_ptr<DrawingSurface> makeSurface() override { return nullptr; }
    void setTitle(const Text&) override { }
    void move(int, int) override { }
    PixelSize clientSize() const override { return {320, 200}; }
    void resizeClient(PixelSize, bool) override { }
    void setEnabled(bool) override { }
    void setIcon(const Resource*) override { }
    bool minimizedOrMaximized() const override { return false; }
    void show(const WindowStart&) override { }
    void setMenuBar(const std::vector<MenuItem>&, std::function<void(int)>, std::function<void()>) override { }
    bool menuCommandEnabled(int) const override { return false; }
    int menuBarHeight() const override { return 0; }
    void layOutFrameParts() override { }
    int addKeys(const Text&, std::function<void()>) override { return 0; }
    void removeKeys(int) override { }
    void clickOnKey(const Text&, Control&, Control*, KeyFocus) override { }
    int addCommand(const std::string&, const std::vector<Text>&, std::function<void()>) override { return 0; }
    void addCommandSeparator() override { }
    void enableCommand(int, bool) override { }
    void announce(const Text&) override { }
    void announceShown(const std::string&) override { }
    void setFontAttribute(FontAttribute, int) override { }
    void setFontFace(const std::string&, int) override { }
    bool applyFont() override { return false; }
    void setCursor(CursorShape) override { }
    bool setCursorImage(const Resource&) override { return false; }
};

// Shows every text of the program in brackets, so that a test sees which
// texts went through the translations.
class RecordingPlatform final : public Platform, Translations {
public:
    // The addresses own nothing and entries are not taken out, so look up a peer only while its
    // control lives.
    std::map<const ControlPeer*, const ControlPeer*> frames;  // peer to the frame it was made in

    std::unique_ptr<WindowPeer> makeWindow(Form&, const WindowStyle&) override
    {
        return std::make_unique<IdleWindow>();
    }
    std::unique_ptr<ControlPeer> makeControl(const ControlStyle& style, ControlListener& listener, WindowPeer&,
                                             ControlPeer* frame) override
    {
        auto peer = std::make_unique<RecordingPeer>(style, listener);
        // Stored for a null frame as well: a control placed straight on the form has an entry that
        // at() finds, holding nullptr. The address stays good after the return, since moving a
        // unique_ptr leaves its object in place.
        frames[peer.get()] = frame;
        return peer;
    }
    EventLoop& eventLoop() override { return fake_.eventLoop(); }
    Clipboard& clipboard() override { return fake_.clipboard(); }
    Sound& sound() override { return fake_.sound(); }
    const Translations& translations() const override { return *this; }

private:
    // Only this overload and the TranslatableText one add brackets; a composed text comes out
    // bare, so brackets in a peer's text show that it came through one of these two.
    std::string shown(const Text& text) const override { return "[" + text + "]"; }
    std::string shown(const ComposedText& text) const override { return japaneseText(text); }
    std::string shown(const TranslatableText& text) const override { return std::string("[") + text.source + "]"; }
    bool useLanguage(std::string_view) override { return false; }

    FakePlatform fake_;
};

class ControlRules : public ::testing::Test {
protected:
    // A null parent means the form itself. Flags given here replace the default, so a caller that
    // adds one must repeat controlFlag::visible.
    Control& make(ObjectKind kind, std::uint16_t flags = controlFlag::visible, std::uint16_t flags2 = 0,
                  FormObject* parent = nullptr)
    {
        Control* control = form.controls().create(kind, flags, flags2, parent ? *parent : form);
        // The function returns a reference and so cannot pass a null on; the exception makes the
        // running test fail at once.
        if (!control)
            throw std::logic_error("no control of that kind");
        return *control;
    }
    // The cast holds because makeControl above is where the platform makes peers, and it makes no
    // other type.
    static RecordingPeer& peerOf(Control& control) { return static_cast<RecordingPeer&>(control.peer()); }

    RecordingPlatform platform;
    Clock clock{"12:34:56"};
    RecordedMessages messages;
    HandlerTable handlers;
    // Holds references to the four members above, so it must stay declared after them: members are
    // built in this order and destroyed in reverse, which ends the runtime first.
    FormsRuntime runtime{platform, clock, messages, handlers};
    Form& form = runtime.createForm(formFlag::plainWindow);
};

TEST_F(ControlRules, ACaptionReachesThePeerAndComesBackByTheKindsRules)
{
    // The caption and what is read back are code page 932 bytes, while the peer's text is UTF-8;
    // the row "\x82\xa0" is one hiragana that becomes three bytes for the peer and two again on
    // the way back.
    struct Row {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags2;
        Text caption;
        std::string shownByPeer;
        Text readBack;
    };
    // In the text area row, CR LF, a lone CR and a lone LF each become one LF for the peer.
    // Reading back turns each of those three into CR LF, so the caption returned is longer than
    // the one given.
    const Row rows[] = {
        {"a button's caption is shown translated", ObjectKind::Button, 0, "OK", "[OK]", "OK"},
        {"a lone lead byte reads back as what shows it", ObjectKind::Button, 0, "A\x81", "[A?]", "A?"},
        {"a frame's caption is shown translated", ObjectKind::Frame, 0, "Box", "[Box]", "Box"},
        {"a check box's caption is shown translated", ObjectKind::Check, 0, "x", "[x]", "x"},
        {"a one-line edit box keeps line ends", ObjectKind::Edit, 0, "a\r\nb", "a\r\nb", "a\r\nb"},
        {"a text area ends lines in LF, read back in CR LF", ObjectKind::Edit, editFlag2::multiLine, "a\r\nb\rc\n",
         "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"an edit box shows its contents untranslated", ObjectKind::Edit, 0, "\x82\xa0", "\xe3\x81\x82", "\x82\xa0"},
        {"a list box takes no caption", ObjectKind::List, 0, "x", "", ""},
        {"a drop-down list's caption is its text", ObjectKind::Combo, comboFlag2::dropDownList, "x", "x", "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Control& control = make(row.kind, controlFlag::visible, row.flags2);
        control.setCaption(row.caption);
        EXPECT_EQ(peerOf(control).shownText, row.shownByPeer);
        EXPECT_EQ(control.caption(), row.readBack);
    }
}

// A caption past 8,192 bytes reads back as the conversion leaves it, as a
// short one does, and the peer is given the start of what reads back, up to
// a whole character; an edit box holds only that start.
TEST_F(ControlRules, ALongCaptionReadsBackWholeAndShowsItsStart)
{
    Text caption;
    // The piece is ten bytes and mixes whole characters with bytes that form none, such as 0x81
    // before a space. Its length sets where the cut falls: index 8191 is the second byte of a
    // piece, 0x82, the first half of a pair.
    while (caption.size() < 20000)
        caption += "A\x82\xa0\xb1\xff\xa0\x81\x20\x80\xfd";
    caption += "\x81";  // a lone lead byte at the end
    // 8,192 bytes would end in the lead byte of a pair, which is left out.
    const Text& longCaption = caption;
    // Guards the choice of 8,191 below: a changed piece could move the pair off the bound, and the
    // test would no longer cover a cut inside a character.
    ASSERT_EQ(std::uint8_t(longCaption[8191]), 0x82);
    const Text start = longCaption.substr(0, 8191);

    Control& button = make(ObjectKind::Button);
    button.setCaption(longCaption);
    // Compared with a round trip through UTF-8 and not with the bytes given, because stray bytes
    // do not survive it: "A\x81" comes back as "A?".
    EXPECT_EQ(button.caption(), cp932FromUtf8(utf8FromCp932(longCaption)));
    // The closing bracket is there because the caption is cut before it is translated; cut
    // afterwards, the text would lose it.
    EXPECT_EQ(peerOf(button).shownText, "[" + cp932FromUtf8(utf8FromCp932(start)) + "]");

    Control& edit = make(ObjectKind::Edit);
    edit.setCaption(longCaption);
    EXPECT_EQ(peerOf(edit).shownText, utf8FromCp932(start));
}

// Unlike a button, which turns the lone lead byte into '?', these kinds hand the bytes over
// unconverted through setSharedText, and the empty shownText shows that setText carried none of
// them.
TEST_F(ControlRules, ALabelKeepsItsCaptionsBytesForThePeerToShow)
{
    for (ObjectKind kind : {ObjectKind::Label, ObjectKind::Item}) {
        Control& label = make(kind);
        label.setCaption("A\x81");
        EXPECT_EQ(peerOf(label).keptText.text(), "A\x81");
        EXPECT_EQ(label.caption(), "A\x81");
        EXPECT_EQ(peerOf(label).shownText, "");
    }
}

TEST_F(ControlRules, OptionButtonsShareAGroupUntilAControlStartsANewOne)
{
    const std::uint16_t start = controlFlag::visible | controlFlag::groupStart;
    Control& a = make(ObjectKind::Option);
    Control& b = make(ObjectKind::Option);
    // Being no option button, it shows its effect only on the next one: c lands in a new group
    // although c has no groupStart itself.
    make(ObjectKind::Button, start);  // closes the group without joining one
    Control& c = make(ObjectKind::Option);
    Control& d = make(ObjectKind::Option, start);
    Control& e = make(ObjectKind::Option);
    Control& f = make(ObjectKind::Option);
    Control& frame = make(ObjectKind::Frame);
    // Groups are kept apart by parent. The button in the frame gets its own group, and g, made
    // after it on the form, still joins f as if nothing stood between them.
    Control& inFrame = make(ObjectKind::Option, controlFlag::visible, 0, &frame);
    Control& g = make(ObjectKind::Option);

    // Reads the style as it was when the peer was made, so the order of the make calls above
    // decides the groups.
    const auto group = [](Control& control) { return peerOf(control).style.optionGroup; };
    EXPECT_EQ(group(a), group(b));
    EXPECT_NE(group(c), group(b));
    EXPECT_NE(group(d), group(c));
    EXPECT_EQ(group(e), group(d));
    EXPECT_EQ(group(f), group(e));
    EXPECT_NE(group(inFrame), group(f));
    EXPECT_EQ(group(g), group(f));
    EXPECT_EQ(platform.frames.at(&inFrame.peer()), &frame.peer());
    EXPECT_EQ(platform.frames.at(&g.peer()), nullptr);
}

TEST_F(ControlRules, EachReportOfAPeerRaisesItsEvent)
{
    struct Row {
        PeerEvent report;
        const char* suffix;
    };
    const Row rows[] = {
        {PeerEvent::Pressed, "_ON"},       {PeerEvent::Edited, "_CHANGE"},      {PeerEvent::Picked, "_CHANGE"},
        {PeerEvent::Scrolled, "_CHANGE"},  {PeerEvent::Clicked, "_CLICK"},      {PeerEvent::DoubleClicked, "_DBLCLICK"},
        {PeerEvent::FocusIn, "_SETFOCUS"}, {PeerEvent::FocusOut, "_KILLFOCUS"}, {PeerEvent::TimerTick, "_TIMER"},
    };
    Control& control = make(ObjectKind::Button);
    // The event's export name is built from the control's name, so the name has to be set before
    // the first report.
    control.setName("B");
    // The handlers are empty because the test looks at what is queued and does not run it.
    for (const Row& row : rows)
        handlers.add(exportNameOf(Text("B") + row.suffix), [] {});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.suffix);
        peerOf(control).listener.peerEvent(row.report);
        // Taking the event off after each report leaves the next row to see its own. The assertion
        // comes before the optional is read, as reading an empty one is undefined.
        const std::optional<QueuedEvent> raised = runtime.queue().pop();
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->exportName, exportNameOf(Text("B") + row.suffix));
    }
}

TEST_F(ControlRules, ATimerRunsOnlyWithBothValuesAndAPositiveInterval)
{
    struct Row {
        bool enabled;
        int interval;
        int asked;
    };
    // Switched off, the timer asks for 0 even with 250 set, and so do the intervals 0 and -5 when
    // it is switched on. The running row comes first, so the second shows 250 being replaced.
    const Row rows[] = {{true, 250, 250}, {false, 250, 0}, {true, 0, 0}, {true, -5, 0}};
    Control& timer = make(ObjectKind::Timer);
    // The timer is made with the visible flag like other controls here, yet its peer is told to be
    // invisible.
    EXPECT_FALSE(peerOf(timer).style.visible);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.interval);
        timer.setTimer(row.enabled, row.interval);
        EXPECT_EQ(peerOf(timer).timerInterval, row.asked);
    }
}

TEST_F(ControlRules, AMissingBitmapIsRefusedWithoutAskingThePeer)
{
    Control& button = make(ObjectKind::BitmapButton);
    EXPECT_FALSE(button.setBitmap("NO SUCH BITMAP"));
    EXPECT_EQ(peerOf(button).bitmapsAsked, 0);
    EXPECT_TRUE(button.setBitmap(""));
    // One call in all, so the refused name before it added nothing to the count.
    EXPECT_EQ(peerOf(button).bitmapsAsked, 1);
}

TEST_F(ControlRules, AScrollBarInATextAreaLetsItScrollThatWay)
{
    Control& area = make(ObjectKind::Edit, controlFlag::visible | controlFlag::verticalScrollBar, editFlag2::multiLine);
    EXPECT_TRUE(peerOf(area).style.scrollsDown);
    EXPECT_FALSE(peerOf(area).style.scrollsSideways);
    // The same scroll bar flag without multiLine: a one-line box is given no bar.
    Control& line = make(ObjectKind::Edit, controlFlag::visible | controlFlag::verticalScrollBar);
    EXPECT_FALSE(peerOf(line).style.verticalScrollBar);
}

}  // namespace
}  // namespace minaris::test
