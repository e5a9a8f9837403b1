#pragma once
// The Qt widget behind a form object, for Qt's own side: the platform's parts,
// the script driver and the tests that press and read widgets. The core knows
// its objects only through their peers.
#include <QWidget>

namespace minaris {

class FormObject;

// The form's top-level window, or the control's own widget; children of a form
// or a frame are made inside it.
QWidget* widgetOf(FormObject& object);

}  // namespace minaris
