#pragma once
// A button press as the runtime delivers it to a game over the tests' own
// runtime: its handler in the next wait, then the main loop's branch and the
// solved check.
#include "game/MainModule.h"
#include "tests/game/FakeServices.h"

namespace minaris::test {

inline void pressButton(MainModule& game, FakeServices& rt, int button)
{
    using Handler = void (MainModule::*)();
    static constexpr Handler handlers[] = {
        &MainModule::BUTTON1_ON, &MainModule::BUTTON2_ON, &MainModule::BUTTON3_ON, &MainModule::BUTTON4_ON,
        &MainModule::BUTTON5_ON, &MainModule::BUTTON6_ON, &MainModule::BUTTON7_ON, &MainModule::BUTTON8_ON,
    };
    rt.queued.push_back([&game, button] { (game.*handlers[button - 1])(); });
    game.mainLoopStep();
}

}  // namespace minaris::test
