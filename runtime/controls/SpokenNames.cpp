// What assistive technology reads of a control beside what it shows.
#include <QWidget>

#include "runtime/FormObjects.h"
#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

void Control::setSpokenName(const Text& name)
{
    QWidget* shown = widget();
    if (!shown)
        return;
    if (auto* label = dynamic_cast<LabelWidget*>(shown))
        label->setNameLead(shownText(name));
    else
        shown->setAccessibleName(shownText(name));
}

void Control::setSpokenDescription(const Text& description)
{
    if (QWidget* shown = widget())
        shown->setAccessibleDescription(shownText(description));
}

void Control::setLabelFor(Control& named)
{
    if (auto* label = dynamic_cast<LabelWidget*>(widget()))
        label->setLabelFor(named.widget());
}

}  // namespace minaris
