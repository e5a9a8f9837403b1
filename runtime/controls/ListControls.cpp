// Controls that hold strings: list boxes and combo boxes. A selection the user
// changes raises Change (one the program makes does not), a double click on an
// item DblClick, and the focus SetFocus and KillFocus.
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/PeerControl.h"
#include "runtime/text/Cp932.h"

namespace minaris {

namespace {

// The reader gives a list box no caption; its text is its selected item's. A
// combo box's caption is its line's text, or for a drop-down list the item of
// that text, as much of it as a label shows.
class ListControl final : public PeerControl {
public:
    ListControl(const ControlRequest& request, const ControlStyle& style)
        : PeerControl(request, style), takesCaption_(style.shape != ControlShape::List)
    {
    }

    void setCaption(const Text& text) override
    {
        if (takesCaption_)
            peer().setText(utf8FromCp932(boundedCaption(text)));
    }
    Text caption() const override { return cp932FromUtf8(peer().text()); }

private:
    bool takesCaption_;
};

}  // namespace

// Extended selection wins when both selection flags are given.
std::unique_ptr<Control> makeListControl(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::List);
    style.sorted = request.flags2 & listFlag2::sorted;
    style.selection = (request.flags2 & listFlag2::extendedSelection) ? Selection::Extended
        : (request.flags2 & listFlag2::multipleSelection)             ? Selection::Multiple
                                                                      : Selection::Single;
    return std::make_unique<ListControl>(request, style);
}

// A drop-down combo box, editable or not, or a simple one whose list always
// shows; typing puts text in the line only.
std::unique_ptr<Control> makeComboControl(const ControlRequest& request)
{
    const std::uint16_t flags2 = request.flags2;
    const bool dropDown = flags2 & (comboFlag2::dropDownList | comboFlag2::dropDown);
    ControlStyle style = styleOf(request, dropDown ? ControlShape::DropDownCombo : ControlShape::SimpleCombo);
    style.editable = !(flags2 & comboFlag2::dropDownList);
    style.sorted = flags2 & comboFlag2::sorted;
    style.scrollsSideways = flags2 & comboFlag2::scrollsSideways;
    return std::make_unique<ListControl>(request, style);
}

}  // namespace minaris
