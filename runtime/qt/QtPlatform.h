#pragma once
// The runtime's platform on Qt: the application's event loop, its clipboard
// and the desktop's beep. It needs the application made first.
#include "runtime/platform/Platform.h"

namespace minaris {

// The one platform of a Qt program.
Platform& qtPlatform();

}  // namespace minaris
