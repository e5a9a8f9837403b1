#pragma once
// A run of minaris.runScript: the game driven by the script driver's core,
// its steps reaching the page's elements as DOM events, its lines handed to
// the page. Returns the exit code that minaris-script would.
namespace minaris {

int runScriptedGame();

}  // namespace minaris
