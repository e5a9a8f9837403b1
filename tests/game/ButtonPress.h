#pragma once
// A button press as the runtime delivers it to a game over the tests' own
// runtime: its handler in the next wait, then the main loop's branch and the
// solved check.
#include "game/MainModule.h"
#include "tests/game/FakeServices.h"

namespace minaris::test {

using ButtonHandler = void (MainModule::*)();
inline constexpr ButtonHandler buttonHandlers[] = {
    &MainModule::BUTTON1_ON, &MainModule::BUTTON2_ON, &MainModule::BUTTON3_ON, &MainModule::BUTTON4_ON,
    &MainModule::BUTTON5_ON, &MainModule::BUTTON6_ON, &MainModule::BUTTON7_ON, &MainModule::BUTTON8_ON,
};

inline void pressButton(MainModule& game, FakeServices& rt, int button)
{
    const ButtonHandler handler = buttonHandlers[button - 1];
    rt.queued.push_back([&game, handler] { (game.*handler)(); });
    game.mainLoopStep();
}

}  // namespace minaris::test
