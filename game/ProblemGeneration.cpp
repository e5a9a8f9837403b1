// Making a problem from random operations, and showing the operations that
// solve it.
#include <algorithm>

#include "game/MainModule.h"
#include "runtime/BasicText.h"

namespace minaris {

namespace {

// A draw equal to the operation before last is refused when the last one works
// on separate cells: x, y, x would then have the effect of y alone. Row k - 1
// lists, for a draw of k, the last operations that make it so.
constexpr bool refusedAfterSeparate[5][6] = {
    // last: 0      1      2      3      4      5
    {false, false, false, true,  true,  false},  // draw 1
    {false, false, false, false, true,  false},  // draw 2
    {false, true,  false, false, false, false},  // draw 3
    {false, true,  true,  false, false, false},  // draw 4
    {false, false, false, false, false, false},  // draw 5
};

}  // namespace

void MainModule::reseedFromClock()
{
    // The seed is formed from the time text: its seconds, a colon and the tens
    // of the minutes, read as a number that stops at the colon. It changes at
    // most once a second, so it is formed again only when the text changes.
    const Text& time = rt_.timeOfDay();
    if (time != seedTime_) {
        seedTime_ = time;
        seed_ = toInteger(textToNumber(lastChars(time, 2) + middleChars(time, 3, 2)));
    }
    rt_.random().mix(seed_);
}

bool MainModule::drawIsRefused() const
{
    if (OP == LAST_OP)
        return true;
    return OP == PREV_OP && LAST_OP >= 1 && LAST_OP <= 5 &&
           refusedAfterSeparate[static_cast<int>(OP) - 1][static_cast<int>(LAST_OP)];
}

void MainModule::GENERATE_PROBLEM()
{
    for (;;) {
        const Text tenBlanks = blanks(10);
        rt_.setText("TEXT11", tenBlanks);
        rt_.setText("TEXT12", tenBlanks);
        rt_.setText("TEXT13", tenBlanks);
        rt_.setText("TEXT14", tenBlanks);
        rt_.setText("TEXT15", tenBlanks);
        MOVES = 0;
        rt_.setText("TEXT17", numberText(MOVES));
        for (I = 1; I <= 9; I = I + 1)
            BOARD(toInteger(I)) = toInt16(I);
        ANSWER_ORDER = "";
        rt_.setText("TEXT5", ANSWER_ORDER);
        MOVE_ORDER = "";
        rt_.setText("TEXT4", MOVE_ORDER);
        LAST_OP = 0;
        PREV_OP = 6;

        // The answer is newest first; putting each digit in front of a growing
        // text would be quadratic in the count, so the digits are kept oldest
        // first and turned round once the scramble is done.
        const float passes = SHUFFLES;
        appliedOrder_.clear();
        I = 1;
        do {
            do {
                rt_.keepResponsive();
                reseedFromClock();
                OP = static_cast<float>(wholePart(rt_.random().next() * 5 + 1));
            } while (drawIsRefused());
            switch (static_cast<int>(OP)) {
            case 1: OPERATION1(); break;
            case 2: OPERATION2(); break;
            case 3: OPERATION3(); break;
            case 4: OPERATION4(); break;
            default: OPERATION5(); break;
            }
            PREV_OP = LAST_OP;
            LAST_OP = OP;
            appliedOrder_ += lastChars(numberText(OP), 1);
            I = I + 1;
        } while (!(I > passes));
        ANSWER_ORDER.assign(appliedOrder_.rbegin(), appliedOrder_.rend());
        appliedOrder_.clear();
        appliedOrder_.shrink_to_fit();

        MAKE_BOARD_TEXT();
        if (!boardIsSolved())
            break;
    }
    rt_.setText("TEXT15", BOARD_TEXT);
    for (I = 1; I <= 9; I = I + 1)
        PROBLEM(toInteger(I)) = BOARD(toInteger(I));
    REQUEST = 0;
}

void MainModule::SHOW_ANSWER()
{
    rt_.setText("TEXT5", ANSWER_ORDER);
    REQUEST = 0;
}

}  // namespace minaris
