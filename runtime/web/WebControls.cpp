/*
 * Makes a DOM element for each runtime control and keeps the two in step through the calls of
 * Page.h. The factory turns a style into option bits, finds the parent element and picks a peer
 * class by shape; the peer's constructor then creates the element and enters itself in a map by
 * element id. That map leads from an id back to its peer until the peer is destroyed. Caption text
 * is stripped of its mnemonic marks on the way out, while edit, list and combo text is passed on
 * as it is.
 */
#include "runtime/web/WebControls.h"

#include <algorithm>
#include <map>

#include "runtime/Resources.h"
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/EditTextBound.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/text/Cp932.h"
#include "runtime/web/Page.h"
#include "runtime/web/WebDrawing.h"
#include "runtime/web/WebPlatform.h"

namespace minaris {

namespace {

// Holds plain pointers and owns nothing: a peer enters itself in its constructor and leaves in its
// destructor, so an entry lasts exactly as long as its peer.
std::map<int, WebControlPeer*>& peers()
{
    static std::map<int, WebControlPeer*> all;
    return all;
}

// What the page makes of a shape beyond its kind: bits of one number.
int optionsOf(const ControlStyle& style)
{
    // The meaning of a bit depends on the shape. A sunken password box in upper case gives 1 | 4 |
    // 16 = 21.
    switch (style.shape) {
    case ControlShape::EditLine:
    case ControlShape::EditArea:
        return (style.password ? 1 : 0) | (style.digitsOnly ? 2 : 0) |
            (style.letterCase == LetterCase::Upper       ? 4
                 : style.letterCase == LetterCase::Lower ? 8
                                                         : 0) |
            (style.edge == EdgeStyle::Sunken ? 16 : 0);
    case ControlShape::Label:
    // The border takes bit 4, so the alignment's values must stay within 0 to 3 or the two would
    // mix.
    case ControlShape::Item: return int(style.alignment) | (style.thinBorder ? 4 : 0);
    // The group number sits above the low eight bits: group 2 gives 512.
    case ControlShape::OptionButton: return style.optionGroup << 8;
    default: return 0;
    }
}

// A caption's "&" marks its mnemonic and is not shown; "&&" shows one.
std::string withoutMnemonics(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The increment steps past the mark, so the next byte is copied whatever it is: "&Save &&
        // E&xit" becomes "Save & Exit". A mark at the very end has nothing after it and is
        // dropped. Going byte by byte is sound in UTF-8, where no multi-byte character contains
        // the byte of "&".
        if (text[i] == '&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

// More than any label can show: a character is at least a few pixels wide.
constexpr std::size_t shownBytesLimit = 8192;

// Turns a label's text into what its element shows. Text within the limit goes through the
// translations; longer text is cut first and only converted to UTF-8. The limit counts bytes of
// the original encoding, before conversion.
std::string labelText(const Text& text, bool ampersandShown)
{
    std::string shown;
    if (text.size() <= shownBytesLimit) {
        shown = webPlatform().translations().shown(text);
    } else {
        shown = utf8FromCp932(std::string_view(text).substr(0, shownBytesLimit));
        const std::string replacement = "\xEF\xBF\xBD";
        if (shown.size() >= 3 && shown.compare(shown.size() - 3, 3, replacement) == 0)
            shown.resize(shown.size() - 3);  // a two-byte character cut in half
    }
    std::string lines;
    lines.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Both "\r\n" and a lone "\r" become one "\n", so "a\r\nb\rc" gives three lines. A "\n" by
        // itself passes through unchanged.
        if (shown[i] == '\r') {
            lines += '\n';
            if (i + 1 < shown.size() && shown[i + 1] == '\n')
                ++i;
        } else {
            lines += shown[i];
        }
    }
    return ampersandShown ? lines : withoutMnemonics(lines);
}

class ButtonPeer final : public WebControlPeer {
public:
    using WebControlPeer::WebControlPeer;
    void setText(const std::string& utf8) override { page::setText(id_, withoutMnemonics(utf8)); }
    std::string text() const override { return {}; }
    bool setBitmap(const Resource*) override { return true; }
};

class LabelPeer final : public WebControlPeer {
public:
    using WebControlPeer::WebControlPeer;
    // A label takes its text through setSharedText alone; this overload leaves the element
    // untouched.
    void setText(const std::string&) override { }
    std::string text() const override { return {}; }
    void setSharedText(const SharedText& text) override
    {
        // Keeps the text as given, so that sharedText returns it without the translation, cut or
        // stripped marks of the shown form.
        text_ = text;
        page::setText(id_, labelText(text_.text(), style_.ampersandShown));
    }
    SharedText sharedText() const override { return text_; }

private:
    SharedText text_;
};

class PicturePeer final : public WebControlPeer {
public:
    // The base class comes first, so id_ and look_ are ready when the surface is built from them.
    // The size callback holds this and reads the current width and height at each call.
    PicturePeer(const ControlStyle& style, ControlListener& listener, int parent, int options)
        : WebControlPeer(style, listener, parent, options),
          surface_(webSurfaceWindow(
              id_, [this] { return platform::PixelSize{width(), height()}; }, look_.measure()))
    {
        showSurfaceOn(id_, &surface_);
    }
    // Withdraws the surface while it still exists: surface_ is destroyed after this body, and the
    // element after that, in the base destructor.
    ~PicturePeer() override { showSurfaceOn(id_, nullptr); }
    void setBounds(int left, int top, int width, int height) override
    {
        // The base stores the new size first, because the surface's size callback reads it from
        // there.
        WebControlPeer::setBounds(left, top, width, height);
        showSurfaceOn(id_, &surface_);
    }
    DrawingSurface* surface() override { return &surface_; }

private:
    DrawingSurface surface_;
};

// The page's edit boxes hold as much as the runtime's do, measured by the
// same table: told once, before the first box is made.
void tellEditBound()
{
    static const bool told = [] {
        const std::vector<std::uint8_t>& bits = twoByteUnits();
        page::setEditBound(int(mostCaptionBytes), bits.data(), int(bits.size()));
        return true;
    }();
    (void)told;
}

}  // namespace

// id_ is declared before look_ in the class, and must stay so, since look_ is initialised with the
// id that createControl returns.
WebControlPeer::WebControlPeer(const ControlStyle& style, ControlListener& listener, int parent, int options)
    : style_(style),
      listener_(listener),
      id_(page::createControl(int(style.shape), parent, style.visible, style.enabled, options)),
      look_(id_, systemFontDescription())
{
    peers()[id_] = this;
    if (style.shape != ControlShape::Picture)
        look_.showFont();
    // Gives the new element the default black on white until a colour is set.
    applyColors();
}

WebControlPeer::~WebControlPeer()
{
    // Leaves the map before the element goes, so a later lookup of this id finds nullptr and not a
    // dead peer.
    peers().erase(id_);
    page::destroyControl(id_);
}

void WebControlPeer::setBounds(int left, int top, int width, int height)
{
    // Negative sizes become 0, both in what width() and height() report and on the page; left and
    // top may be negative.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    page::setBounds(id_, left, top, width_, height_);
}

void WebControlPeer::setEnabled(bool enabled) { page::setEnabled(id_, enabled); }

void WebControlPeer::setTextColor(Rgb color)
{
    textColor_ = color;
    applyColors();
}

void WebControlPeer::setBackColor(Rgb color)
{
    backColor_ = color;
    applyColors();
}

// The page takes both colours in one call, so a change of either sends the pair.
void WebControlPeer::applyColors() { page::setColors(id_, cssColor(textColor_), cssColor(backColor_)); }

void WebControlPeer::setText(const std::string& utf8) { page::setText(id_, utf8); }

std::string WebControlPeer::text() const
{
    switch (style_.shape) {
    case ControlShape::EditLine:
    case ControlShape::EditArea:
    case ControlShape::List:
    case ControlShape::DropDownCombo:
    case ControlShape::SimpleCombo: return page::text(id_);
    default: return {};
    }
}

void WebControlPeer::setSpokenName(const std::string& utf8) { page::setSpokenName(id_, utf8); }
void WebControlPeer::setSpokenDescription(const std::string& utf8) { page::setSpokenDescription(id_, utf8); }
void WebControlPeer::setLabelFor(ControlPeer& named) { page::setLabelFor(id_, elementOf(named)); }
void WebControlPeer::setTimer(int interval) { page::setTimer(id_, interval); }
void WebControlPeer::setTip(const std::string& utf8) { page::setTip(id_, utf8); }

std::unique_ptr<ControlPeer> makeWebControlPeer(const ControlStyle& style, ControlListener& listener,
                                                ControlPeer* frame)
{
    // Without a frame the parent is 0, as it is for a frame that is no peer of this platform.
    const int parent = frame ? elementOf(*frame) : 0;
    const int options = optionsOf(style);
    if (style.shape == ControlShape::EditLine || style.shape == ControlShape::EditArea)
        tellEditBound();
    switch (style.shape) {
    case ControlShape::PushButton:
    case ControlShape::OptionButton:
    case ControlShape::CheckBox:
    case ControlShape::BitmapButton:
    case ControlShape::Frame: return std::make_unique<ButtonPeer>(style, listener, parent, options);
    case ControlShape::Label:
    case ControlShape::Item: return std::make_unique<LabelPeer>(style, listener, parent, options);
    case ControlShape::Picture: return std::make_unique<PicturePeer>(style, listener, parent, options);
    default: return std::make_unique<WebControlPeer>(style, listener, parent, options);
    }
}

WebControlPeer* webControlPeer(int id)
{
    // Uses find, as indexing the map would add a null entry for an unknown id.
    auto it = peers().find(id);
    return it == peers().end() ? nullptr : it->second;
}

int elementOf(const ControlPeer& peer)
{
    const auto* web = dynamic_cast<const WebControlPeer*>(&peer);
    return web ? web->id() : 0;
}

}  // namespace minaris
