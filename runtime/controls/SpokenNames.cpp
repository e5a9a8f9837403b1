// What assistive technology reads of a control beside what it shows.
#include <QWidget>

#include "runtime/FormObjects.h"
#include "runtime/controls/LabelWidget.h"
#include "runtime/text/Cp932.h"

namespace minaris {

void Control::setSpokenName(const Text& name)
{
    QWidget* shown = widget();
    if (!shown)
        return;
    if (auto* label = dynamic_cast<LabelWidget*>(shown))
        label->setNameLead(fromCp932(name));
    else
        shown->setAccessibleName(fromCp932(name));
}

void Control::setSpokenDescription(const Text& description)
{
    if (QWidget* shown = widget())
        shown->setAccessibleDescription(fromCp932(description));
}

void Control::setLabelFor(Control& named)
{
    if (auto* label = dynamic_cast<LabelWidget*>(widget()))
        label->setLabelFor(named.widget());
}

}  // namespace minaris
