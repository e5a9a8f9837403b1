#include <array>
#include <utility>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/Resources.h"
#include "runtime/drawing/FontDescription.h"
#include "runtime/text/Cp932.h"

namespace minaris {

FormObject::~FormObject() = default;

void FormObject::raise(EventKind kind) { form_->runtime().raise(*this, kind); }

int FormObject::fontPixels(int size) const { return controlFontPixels(size); }

void FormObject::setFontAttribute(FontAttribute attribute, int value)
{
    objectPeer().setFontAttribute(attribute, attribute == FontAttribute::Size ? fontPixels(value) : value);
}

// The character set asks for nothing: every face is drawn in Unicode.
void FormObject::setFontFace(const Text& face, int, int pitchAndFamily)
{
    objectPeer().setFontFace(utf8FromCp932(face), pitchAndFamily);
}

void FormObject::applyDescribedFont()
{
    if (objectPeer().applyFont())
        fontChanged();
}

void FormObject::setCursorNumber(std::int32_t number)
{
    // The system's standard cursors by the numbers that descriptions use; any
    // other number is the arrow.
    static constexpr std::pair<std::int32_t, CursorShape> shapes[] = {
        {32512, CursorShape::Arrow},     {32513, CursorShape::IBeam},     {32514, CursorShape::Wait},
        {32515, CursorShape::Cross},     {32516, CursorShape::UpArrow},   {32642, CursorShape::SizeFDiag},
        {32643, CursorShape::SizeBDiag}, {32644, CursorShape::SizeHor},   {32645, CursorShape::SizeVer},
        {32646, CursorShape::SizeAll},   {32648, CursorShape::Forbidden}, {32649, CursorShape::PointingHand},
        {32650, CursorShape::Busy},      {32651, CursorShape::WhatsThis},
    };
    CursorShape shape = CursorShape::Arrow;
    for (const auto& [value, s] : shapes) {
        if (value == number)
            shape = s;
    }
    objectPeer().setCursor(shape);
}

bool FormObject::setCursorResource(const Text& name)
{
    const Resource* resource = findResource("CURSOR", name);
    return resource && objectPeer().setCursorImage(*resource);
}

std::string_view eventSuffix(EventKind kind)
{
    static constexpr std::array<std::string_view, eventKindCount> suffixes = {
        "_INITMENU",  "_ON",      "_CHANGE", "_START",    "_END",       "_SETFOCUS",
        "_KILLFOCUS", "_RESIZE",  "_CLICK",  "_DBLCLICK", "_MOUSEDOWN", "_MOUSEUP",
        "_MOUSEMOVE", "_UPDATED", "_DONE",   "_TIMER",    "_ABORTDOC",  "_QUERYCLOSE",
    };
    return suffixes[std::size_t(kind)];
}

}  // namespace minaris
