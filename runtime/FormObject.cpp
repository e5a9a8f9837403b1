#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/Resources.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/text/Cp932.h"

namespace minaris {

FormObject::~FormObject() = default;

void FormObject::raise(EventKind kind) { form_->runtime().raise(*this, kind); }

int FormObject::fontPixels(int size) const { return controlFontPixels(size); }

QFont FormObject::describedFont() { return describedFont_ ? *describedFont_ : widget()->font(); }

void FormObject::setFontAttribute(FontAttribute attribute, int value)
{
    QFont font = describedFont();
    switch (attribute) {
    case FontAttribute::Size: font.setPixelSize(std::max(1, fontPixels(value))); break;
    case FontAttribute::Bold: font.setWeight(value ? QFont::Bold : QFont::Normal); break;
    case FontAttribute::Italic: font.setItalic(value != 0); break;
    case FontAttribute::Underline: font.setUnderline(value != 0); break;
    case FontAttribute::Strikeout: font.setStrikeOut(value != 0); break;
    }
    describedFont_ = font;
}

void FormObject::setFontFace(const Text& face, int, int pitchAndFamily)
{
    QFont font = describedFont();
    const QString described = fromCp932(face);
    font.setFamily(installedFace(described));
    // The low two bits of the pitch-and-family byte: 1 asks for a fixed pitch.
    font.setFixedPitch((pitchAndFamily & 0x03) == 1);
    const int stretch = standInStretch(described, font);
    font.setStretch(stretch == QFont::Unstretched ? QFont::AnyStretch : stretch);
    describedFont_ = font;
}

void FormObject::applyDescribedFont()
{
    if (!describedFont_)
        return;
    widget()->setFont(*describedFont_);
    describedFont_.reset();
    fontChanged();
}

void FormObject::setCursorNumber(std::int32_t number)
{
    // The system's standard cursors by the numbers that descriptions use.
    static const std::pair<std::int32_t, Qt::CursorShape> shapes[] = {
        {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},     {32514, Qt::WaitCursor},
        {32515, Qt::CrossCursor},     {32516, Qt::UpArrowCursor},   {32642, Qt::SizeFDiagCursor},
        {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},   {32645, Qt::SizeVerCursor},
        {32646, Qt::SizeAllCursor},   {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
        {32650, Qt::BusyCursor},      {32651, Qt::WhatsThisCursor},
    };
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (const auto& [value, s] : shapes) {
        if (value == number)
            shape = s;
    }
    widget()->setCursor(shape);
}

bool FormObject::setCursorResource(const Text& name)
{
    const Resource* resource = findResource("CURSOR", name);
    QPixmap pixmap;
    if (!resource || !pixmap.loadFromData(resource->data, uint(resource->size)))
        return false;
    widget()->setCursor(QCursor(pixmap));
    return true;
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
