// Making a problem from random operations, and showing the operations that
// solve it.
#include <algorithm>
#include <array>
#include <cstring>

#include "game/MainModule.h"
#include "runtime/text/BasicText.h"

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

// The digit that the answer keeps for an operation: the last character of its
// number text (" 3" gives "3"), made once rather than on every pass.
const std::array<char, 6> operationDigit = [] {
    std::array<char, 6> digits{};
    for (int op = 1; op <= 5; ++op)
        digits[std::size_t(op)] = lastChars(numberText(float(op)), 1).front();
    return digits;
}();

inline bool sameTimeText(const Text& a, const Text& b)
{
    // Time texts are eight bytes; comparing them as one word keeps the check
    // inside the generation's loop instead of a call to compare strings.
    if (a.size() == 8 && b.size() == 8) {
        std::uint64_t wordA, wordB;
        std::memcpy(&wordA, a.data(), 8);
        std::memcpy(&wordB, b.data(), 8);
        return wordA == wordB;
    }
    return a == b;
}

bool drawIsRefused(int op, int lastOp, int prevOp)
{
    if (op == lastOp)
        return true;
    return op == prevOp && lastOp >= 1 && lastOp <= 5 && refusedAfterSeparate[op - 1][lastOp];
}

}  // namespace

void MainModule::formSeed(const Text& time)
{
    // The seed is formed from the time text: its seconds, a colon and the tens
    // of the minutes, read as a number that stops at the colon.
    seedTime_ = time;
    seed_ = toInteger(textToNumber(lastChars(time, 2) + middleChars(time, 3, 2)));
}

inline void MainModule::reseedFromClock()
{
    // The seed changes at most once a second, so it is formed again only when
    // the time text changes.
    const Text& time = rt_.timeOfDay();
    if (!sameTimeText(time, seedTime_))
        formSeed(time);
    rt_.random().mix(seed_);
}

void MainModule::scramble(const float count)
{
    // The passes work on local copies of the globals that they change, stored
    // back when they end: nothing else runs meanwhile that could see them.
    // The copies are integers, which hold the same whole numbers and, unlike
    // floating-point registers, survive the calls into the runtime. The first
    // pass always runs; a further one while the pass counter, counting up from
    // 1, is not greater than the count.
    const std::int64_t passes = count < 2 ? 1 : static_cast<std::int64_t>(std::min(count, largestCount));
    GameArray board = BOARD;
    int op = static_cast<int>(OP);
    int lastOp = static_cast<int>(LAST_OP);
    int prevOp = static_cast<int>(PREV_OP);
    // The answer is newest first. Putting each digit in front of a growing
    // text would be quadratic in the count; the number of passes is known, so
    // each digit goes straight to its place, counted from the end.
    Text answer(static_cast<std::size_t>(passes), ' ');
    for (std::int64_t pass = 1; pass <= passes; ++pass) {
        do {
            rt_.keepResponsive();
            reseedFromClock();
            // The draw times 5 plus 1 lies in [1, 6), where truncation gives
            // the whole part without the longer way round that a floor takes.
            op = static_cast<int>(rt_.random().next() * 5 + 1);
        } while (drawIsRefused(op, lastOp, prevOp));
        // What OPERATION1 to OPERATION5 do, taken from the table rather than
        // chosen by a branch, which the random draw would mispredict.
        applyOperation(board, op);
        prevOp = lastOp;
        lastOp = op;
        answer[static_cast<std::size_t>(passes - pass)] = operationDigit[static_cast<std::size_t>(op)];
    }
    BOARD = board;
    OP = static_cast<float>(op);
    LAST_OP = static_cast<float>(lastOp);
    PREV_OP = static_cast<float>(prevOp);
    I = static_cast<float>(passes + 1);
    ANSWER_ORDER = std::move(answer);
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

        // The count is read once, as the passes start.
        scramble(SHUFFLES);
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
