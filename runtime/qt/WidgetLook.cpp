#include "runtime/qt/WidgetLook.h"

#include <QCursor>
#include <QPixmap>
#include <algorithm>

#include "runtime/Resources.h"
#include "runtime/qt/drawing/Fonts.h"

namespace minaris {

QFont& WidgetLook::builtFont()
{
    if (!built_)
        built_ = widget_.font();
    return *built_;
}

void WidgetLook::setFontAttribute(FontAttribute attribute, int value)
{
    QFont& font = builtFont();
    switch (attribute) {
    case FontAttribute::Size: font.setPixelSize(std::max(1, value)); break;
    case FontAttribute::Bold: font.setWeight(value ? QFont::Bold : QFont::Normal); break;
    case FontAttribute::Italic: font.setItalic(value != 0); break;
    case FontAttribute::Underline: font.setUnderline(value != 0); break;
    case FontAttribute::Strikeout: font.setStrikeOut(value != 0); break;
    }
}

void WidgetLook::setFontFace(const std::string& face, int pitchAndFamily)
{
    QFont& font = builtFont();
    const QString described = QString::fromStdString(face);
    font.setFamily(installedFace(described));
    // The low two bits of the pitch-and-family byte: 1 asks for a fixed pitch.
    font.setFixedPitch((pitchAndFamily & 0x03) == 1);
    const int stretch = standInStretch(described, font);
    font.setStretch(stretch == QFont::Unstretched ? QFont::AnyStretch : stretch);
}

bool WidgetLook::applyFont()
{
    if (!built_)
        return false;
    widget_.setFont(*built_);
    built_.reset();
    return true;
}

void WidgetLook::setCursor(CursorShape shape)
{
    static constexpr Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::IBeamCursor,        Qt::WaitCursor,    Qt::CrossCursor,     Qt::UpArrowCursor,
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,    Qt::SizeHorCursor, Qt::SizeVerCursor,   Qt::SizeAllCursor,
        Qt::ForbiddenCursor, Qt::PointingHandCursor, Qt::BusyCursor,    Qt::WhatsThisCursor,
    };
    widget_.setCursor(shapes[std::size_t(shape)]);
}

bool WidgetLook::setCursorImage(const Resource& cursor)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(cursor.data, uint(cursor.size)))
        return false;
    widget_.setCursor(QCursor(pixmap));
    return true;
}

}  // namespace minaris
