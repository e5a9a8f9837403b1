// The picture box: a drawing surface inside a form, with its own scale mode,
// palettes, font and kept drawings. It has no caption and raises nothing.
#include "runtime/controls/PeerControl.h"
#include "runtime/drawing/DrawingSurface.h"

namespace minaris {

namespace {

class PictureControl final : public PeerControl {
public:
    PictureControl(const ControlRequest& request, const ControlStyle& style)
        : PeerControl(request, style), surface_(*peer().surface())
    {
    }

    void setCaption(const Text&) override { }
    Text caption() const override { return {}; }
    DrawingSurface* surface() override { return &surface_; }

protected:
    int fontPixels(int size) const override { return surface_.fontPixels(size); }
    void fontChanged() override { surface_.fontChanged(); }

private:
    DrawingSurface& surface_;  // the peer's
};

}  // namespace

std::unique_ptr<Control> makePictureControl(const ControlRequest& request)
{
    return std::make_unique<PictureControl>(request, styleOf(request, ControlShape::Picture));
}

}  // namespace minaris
