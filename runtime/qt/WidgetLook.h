#pragma once
// What a form object's widget shows of it on Qt: the font that its font tags
// build, and the mouse cursor over it. The form's window and the controls'
// peers answer their ObjectPeer part with one of these.
#include <QFont>
#include <QWidget>
#include <optional>

#include "runtime/platform/ObjectPeer.h"

namespace minaris {

class WidgetLook {
public:
    explicit WidgetLook(QWidget& widget) : widget_(widget) { }

    void setFontAttribute(FontAttribute attribute, int value);
    void setFontFace(const std::string& face, int pitchAndFamily);
    bool applyFont();
    void setCursor(CursorShape shape);
    bool setCursorImage(const Resource& cursor);

private:
    QFont& builtFont();

    QWidget& widget_;
    std::optional<QFont> built_;  // the font tags' font, until it is applied
};

}  // namespace minaris
