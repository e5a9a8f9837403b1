// What assistive technology reads of a control beside what it shows.
#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"

namespace minaris {

namespace {

std::string shownFor(Control& control, const Text& text)
{
    return control.form().runtime().platform().translations().shown(text);
}

}  // namespace

void Control::setSpokenName(const Text& name) { peer().setSpokenName(shownFor(*this, name)); }

void Control::setSpokenDescription(const Text& description)
{
    peer().setSpokenDescription(shownFor(*this, description));
}

void Control::setLabelFor(Control& named) { peer().setLabelFor(named.peer()); }

}  // namespace minaris
