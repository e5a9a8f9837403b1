#pragma once
// What a form's window and a control's peer share: the font that the font tags
// build, and the mouse cursor over the object.
#include <string>

namespace minaris {

struct Resource;

enum class FontAttribute { Size, Bold, Italic, Underline, Strikeout };

// The system's standard cursors.
enum class CursorShape {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeFDiag,
    SizeBDiag,
    SizeHor,
    SizeVer,
    SizeAll,
    Forbidden,
    PointingHand,
    Busy,
    WhatsThis,
};

class ObjectPeer {
public:
    virtual ~ObjectPeer() = default;

    // Each font tag changes one attribute of a font that starts as the one the
    // object shows and builds up until applyFont() shows it, so that a widget
    // that lays out its text on every font change does so once. A size is in
    // pixels, any other value 0 for off.
    virtual void setFontAttribute(FontAttribute attribute, int value) = 0;
    // The face as a description names it (UTF-8), with its pitch-and-family
    // byte.
    virtual void setFontFace(const std::string& face, int pitchAndFamily) = 0;
    // Shows the font built so far; false when no tag has built one since.
    virtual bool applyFont() = 0;

    virtual void setCursor(CursorShape shape) = 0;
    // A cursor resource of the program; false when it holds no image that the
    // platform reads.
    virtual bool setCursorImage(const Resource& cursor) = 0;
};

}  // namespace minaris
