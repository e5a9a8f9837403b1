// Edit boxes: one line or several, with the same typing rules, alignment, edge
// and events. The contents are the caption; the program's setting them raises
// no Change (the runtime's text service raises it), the player's typing does.
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/PeerControl.h"
#include "runtime/text/Cp932.h"

namespace minaris {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class EditControl final : public PeerControl {
public:
    EditControl(const ControlRequest& request, const ControlStyle& style)
        : PeerControl(request, style), lines_(style.shape == ControlShape::EditArea)
    {
    }

    // Lines end in CR LF in the game's texts, in LF in the box; a lone CR
    // ends a line too. The box holds as much of a text as a label shows.
    void setCaption(const Text& text) override
    {
        std::string contents = utf8FromCp932(boundedCaption(text));
        if (lines_) {
            replaceAll(contents, "\r\n", "\n");
            replaceAll(contents, "\r", "\n");
        }
        peer().setText(contents);
    }
    Text caption() const override
    {
        std::string contents = peer().text();
        if (lines_)
            replaceAll(contents, "\n", "\r\n");
        return cp932FromUtf8(contents);
    }

private:
    bool lines_;
};

}  // namespace

// One line has no room for scroll bars: the scroll-bar flags are left unused.
// With several, a scroll bar lets the box scroll its way whatever the typing
// flags say.
std::unique_ptr<Control> makeEditControl(const ControlRequest& request)
{
    const std::uint16_t flags2 = request.flags2;
    const bool lines = flags2 & editFlag2::multiLine;
    ControlStyle style = styleOf(request, lines ? ControlShape::EditArea : ControlShape::EditLine);
    style.alignment = (flags2 & editFlag2::right) ? TextAlignment::Right
        : (flags2 & editFlag2::centred)           ? TextAlignment::Centre
                                                  : TextAlignment::Left;
    style.digitsOnly = flags2 & editFlag2::digitsOnly;
    style.letterCase = (flags2 & editFlag2::upperCase) ? LetterCase::Upper
        : (flags2 & editFlag2::lowerCase)              ? LetterCase::Lower
                                                       : LetterCase::AsTyped;
    style.scrollsSideways = flags2 & editFlag2::scrollsSideways;
    if (lines) {
        style.scrollsDown = (flags2 & editFlag2::scrollsDown) || style.verticalScrollBar;
        style.scrollsSideways = style.scrollsSideways || style.horizontalScrollBar;
    } else {
        style.password = flags2 & editFlag2::password;
        style.verticalScrollBar = style.horizontalScrollBar = false;
    }
    return std::make_unique<EditControl>(request, style);
}

}  // namespace minaris
