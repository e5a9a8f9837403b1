// What assistive technology reads of a control beside what it shows.
#include <QWidget>

#include "runtime/FormObjects.h"
#include "runtime/controls/LabelWidget.h"
#include "runtime/text/Cp932.h"

namespace minaris {

void Control::setSpokenName(const Text& name)
{
    QWidget* widget = window();
    if (!widget)
        return;
    if (auto* label = dynamic_cast<LabelWidget*>(widget))
        label->setNameLead(fromCp932(name));
    else
        widget->setAccessibleName(fromCp932(name));
}

void Control::setSpokenDescription(const Text& description)
{
    if (QWidget* widget = window())
        widget->setAccessibleDescription(fromCp932(description));
}

void Control::setLabelFor(Control& named)
{
    if (auto* label = dynamic_cast<LabelWidget*>(window()))
        label->setLabelFor(named.window());
}

}  // namespace minaris
