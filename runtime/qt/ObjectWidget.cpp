// What a form object's widget shows of it on Qt: the font that its font tags
// build, and the mouse cursor over it.
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "runtime/FormObjects.h"
#include "runtime/Resources.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/text/Cp932.h"

namespace minaris {

struct FormObject::DescribedFont {
    QFont font;
};

void FormObject::DescribedFontDeleter::operator()(DescribedFont* font) const { delete font; }

FormObject::DescribedFont& FormObject::describedFont()
{
    if (!describedFont_)
        describedFont_.reset(new DescribedFont{widget()->font()});
    return *describedFont_;
}

void FormObject::setFontAttribute(FontAttribute attribute, int value)
{
    QFont& font = describedFont().font;
    switch (attribute) {
    case FontAttribute::Size: font.setPixelSize(std::max(1, fontPixels(value))); break;
    case FontAttribute::Bold: font.setWeight(value ? QFont::Bold : QFont::Normal); break;
    case FontAttribute::Italic: font.setItalic(value != 0); break;
    case FontAttribute::Underline: font.setUnderline(value != 0); break;
    case FontAttribute::Strikeout: font.setStrikeOut(value != 0); break;
    }
}

void FormObject::setFontFace(const Text& face, int, int pitchAndFamily)
{
    QFont& font = describedFont().font;
    const QString described = fromCp932(face);
    font.setFamily(installedFace(described));
    // The low two bits of the pitch-and-family byte: 1 asks for a fixed pitch.
    font.setFixedPitch((pitchAndFamily & 0x03) == 1);
    const int stretch = standInStretch(described, font);
    font.setStretch(stretch == QFont::Unstretched ? QFont::AnyStretch : stretch);
}

void FormObject::applyDescribedFont()
{
    if (!describedFont_)
        return;
    widget()->setFont(describedFont_->font);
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

}  // namespace minaris
