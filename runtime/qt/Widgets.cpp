#include "runtime/qt/Widgets.h"

#include "runtime/FormObjects.h"
#include "runtime/qt/FormWindow.h"

namespace minaris {

QWidget* widgetOf(FormObject& object)
{
    if (auto* form = dynamic_cast<Form*>(&object))
        return &dynamic_cast<FormWindow&>(form->window());
    return dynamic_cast<WidgetHolder&>(object).widget();
}

}  // namespace minaris
