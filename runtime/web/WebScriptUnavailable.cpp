// Without the script driver's core in the tree the page runs no scripts.
#include "runtime/web/Page.h"
#include "runtime/web/WebScript.h"

namespace minaris {

int runScriptedGame()
{
    page::scriptFailure("this build of the page has no script driver");
    page::scriptDone(2);
    return 2;
}

}  // namespace minaris
