// Start-up, the main loop and the solved check.
#include <algorithm>

#include "game/MainModule.h"
#include "runtime/text/BasicText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris {

namespace {
MainModule* activeModule = nullptr;
}

MainModule::MainModule(Services& runtime) : rt_(runtime) { activeModule = this; }

MainModule::~MainModule()
{
    if (activeModule == this)
        activeModule = nullptr;
}

MainModule& MainModule::active() { return *activeModule; }

void MainModule::run()
{
    startUp();
    for (;;)
        mainLoopStep();
}

void MainModule::startUp()
{
    rt_.setTextArea(19, 5);
    DRAW_DIAGRAMS();
    for (int i = 1; i <= 9; ++i)
        BOARD(i) = static_cast<std::int16_t>(i);
    SHUFFLES = 6;
    rt_.setText("edit1", numberText(SHUFFLES));
    // The change event that writing EDIT1 queued: its request 9 is not acted on.
    rt_.wait();
    if (givenProblem_)
        PLACE_GIVEN_PROBLEM();
    else
        GENERATE_PROBLEM();
    if (hook_)
        hook_->stepDone(MainProgramHook::Step::FirstProblem);
}

void MainModule::mainLoopStep()
{
    using Step = MainProgramHook::Step;
    rt_.wait();
    if (hook_ && hook_->runChosenCommand())
        return;
    if (REQUEST >= 9) {
        EDIT_TEXT = rt_.text("EDIT1");
        double count = std::clamp(textToNumber(EDIT_TEXT), -double(largestCount), double(largestCount));
        SHUFFLES = toSingle(count);
        return;
    }
    Step step = Step::Move;
    if (REQUEST == 6) {
        GENERATE_PROBLEM();
        step = Step::NewProblem;
    } else if (REQUEST == 7) {
        SHOW_ANSWER();
        step = Step::Answer;
    } else if (REQUEST == 8) {
        RETRY();
        step = Step::Retry;
    } else {
        RECORD_MOVE();
    }
    CHECK_SOLVED();
    if (hook_)
        hook_->stepDone(step);
}

bool MainModule::boardIsSolved() const
{
    for (int i = 1; i <= 9; ++i) {
        if (BOARD(i) != i)
            return false;
    }
    return true;
}

void MainModule::CHECK_SOLVED()
{
    if (!boardIsSolved())
        return;
    static const Text solved = textFromUtf8("   正解です");
    rt_.setText("TEXT17", numberText(MOVES) + solved);
    rt_.beep();
}

}  // namespace minaris
