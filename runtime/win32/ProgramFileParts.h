#pragma once
// What the program file gives the platform beside its resources
// (runtime/Resources.h): the handlers that it exports, found by their FE$
// names in its own export table.
#include "runtime/HandlerDirectory.h"

namespace minaris::win32 {

const HandlerDirectory& programHandlers();

}  // namespace minaris::win32
