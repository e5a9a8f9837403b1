#include "runtime/qt/Widgets.h"

#include "runtime/FormObjects.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/controls/QtControlPeer.h"

namespace minaris {

QWidget* widgetOf(FormObject& object)
{
    if (auto* form = dynamic_cast<Form*>(&object))
        return &formWindow(*form);
    return static_cast<QtControlPeer&>(static_cast<Control&>(object).peer()).widget();
}

}  // namespace minaris
