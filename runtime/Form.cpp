#include <algorithm>

#include "runtime/CreateFlags.h"
#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/controls/CaptionBound.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/text/Cp932.h"

namespace minaris {

namespace {

WindowStyle styleFor(std::uint16_t flags)
{
    return {bool(flags & formFlag::titled),
            bool(flags & formFlag::systemMenu),
            bool(flags & formFlag::minimizeBox),
            bool(flags & formFlag::maximizeBox),
            bool(flags & formFlag::verticalScrollBar),
            bool(flags & formFlag::horizontalScrollBar)};
}

}  // namespace

Form::Form(FormsRuntime& runtime, std::uint16_t flags)
    : FormObject(ObjectKind::Form, 0, this),
      runtime_(runtime),
      window_(runtime.platform().makeWindow(*this, styleFor(flags))),
      fixedFrame_(flags & formFlag::borderStyle)
{
    surface_ = window_->makeSurface();
    describedClientSize_ = window_->clientSize();
    frame_.layOut();
}

Form::~Form() = default;

void Form::announce(const Text& text) { window_->announce(text); }
void Form::announceShown(const std::string& text) { window_->announceShown(text); }

int Form::scaleMode() const { return surface_->scaleMode(); }

void Form::setCaption(const Text& text)
{
    // Read back as the title holds it, whatever the language shows; it holds
    // as much as a label shows, which message boxes take as their title too.
    caption_ = cp932FromUtf8(utf8FromCp932(boundedCaption(text)));
    window_->setTitle(caption_);
}

Text Form::caption() const { return caption_; }

void Form::resizeClient(PixelSize size)
{
    describedClientSize_ = size;
    window_->resizeClient(size, fixedFrame_);
    frame_.layOut();
}

void Form::setBounds(int left, int top, int width, int height)
{
    window_->move(left, top);
    resizeClient({std::max(0, width - outerWidthFor(0)), std::max(0, height - outerHeightFor(0))});
}

void Form::setEnabled(bool enabled) { window_->setEnabled(enabled); }

int Form::fontPixels(int size) const { return surface_->fontPixels(size); }

void Form::fontChanged() { surface_->fontChanged(); }

void Form::limitToTextScreen()
{
    if (scaleMode() != 0 || start_.minimized || start_.maximized || window_->minimizedOrMaximized())
        return;
    // The window's height holds its menu bar, as the outer size does. The size
    // that the description gave is compared, not the one the screen allowed.
    const PixelSize pixels = surface_->textScreenPixels();
    const PixelSize screen{pixels.width, pixels.height + frame_.menuBarHeight()};
    if (outerWidthFor(describedClientSize_.width) > outerWidthFor(screen.width) ||
        outerHeightFor(describedClientSize_.height) > outerHeightFor(screen.height))
        resizeClient(screen);
}

void Form::showAsDescribed()
{
    // Shown now and painted by the next round of window messages, once the
    // main program's start-up has filled it in.
    if (!start_.shown)
        return;
    frame_.layOut();
    window_->show(start_);
}

std::vector<Text> Form::textScreenText() const { return surface_->text(); }

}  // namespace minaris
