#pragma once
// The calendar time as the page last read it. Reading the browser's clock is
// a call out of the module, and the game reads the time of day on every pass
// of its long loops: millions of calls, which would take most of a long
// generation's time. So the second is read once a turn of the page (every few
// milliseconds during long work, as the wait gives the browser its turn and
// after every wake) and time() answers from it.
namespace minaris::page {

// Reads the browser's clock now.
void readClock();

}  // namespace minaris::page
