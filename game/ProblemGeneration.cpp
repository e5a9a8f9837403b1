// Making a problem from random operations, and showing the operations that
// solve it.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "game/DrawnOperation.h"
#include "game/MainModule.h"
#include "runtime/text/BasicText.h"

namespace minaris {

namespace {

// A draw equal to the operation before last is refused when the last one works
// on separate cells: x, y, x would then have the effect of y alone. Row k - 1
// lists, for a draw of k, the last operations that make it so.
// clang-format off
constexpr bool refusedAfterSeparate[5][6] = {
    // last: 0      1      2      3      4      5
    {false, false, false, true,  true,  false},  // draw 1
    {false, false, false, false, true,  false},  // draw 2
    {false, true,  false, false, false, false},  // draw 3
    {false, true,  true,  false, false, false},  // draw 4
    {false, false, false, false, false, false},  // draw 5
};
// clang-format on

constexpr bool drawIsRefused(int op, int lastOp, int prevOp)
{
    if (op == lastOp)
        return true;
    return op == prevOp && lastOp >= 1 && lastOp <= 5 && refusedAfterSeparate[op - 1][lastOp];
}

// The digit that the answer keeps for an operation: the last character of its
// number text (" 3" gives "3"), made once rather than on every pass.
const std::array<char, 6> operationDigit = [] {
    std::array<char, 6> digits{};
    for (int op = 1; op <= 5; ++op)
        digits[std::size_t(op)] = lastChars(numberText(float(op)), 1).front();
    return digits;
}();

// The board in one word while the passes run, four bits a cell, cell i at bit
// 4 * i: the cells then stay in a register instead of memory, where each
// exchange would wait for the stores of the one before it. The generation
// starts from the ordered board, so every cell holds a digit from 1 to 9.
using PackedBoard = std::uint64_t;

// An operation on the packed board: its two exchanges, each of a lower cell
// (the mask of its four bits) with the cell a distance above it (in bits).
// Row 0 exchanges nothing.
struct PackedExchanges {
    PackedBoard lowerA, lowerB;
    std::uint8_t distanceA, distanceB;
};
constexpr std::array<PackedExchanges, 6> packedExchanges = [] {
    std::array<PackedExchanges, 6> rows{};
    for (int op = 1; op <= 5; ++op) {
        const Exchanges& e = operationExchanges[op - 1];
        const auto lower = [](int a, int b) { return PackedBoard(0xF) << (4 * std::min(a, b)); };
        const auto distance = [](int a, int b) { return std::uint8_t(4 * (a > b ? a - b : b - a)); };
        rows[std::size_t(op)] = {lower(e.firstA, e.firstB), lower(e.secondA, e.secondB), distance(e.firstA, e.firstB),
                                 distance(e.secondA, e.secondB)};
    }
    return rows;
}();

// The two exchanges touch four different cells, so both are worked out from
// the same board: for each, the bits in which the two cells differ, put back
// into both.
inline PackedBoard applyPacked(PackedBoard board, const PackedExchanges& e)
{
    const PackedBoard differA = ((board >> e.distanceA) ^ board) & e.lowerA;
    const PackedBoard differB = ((board >> e.distanceB) ^ board) & e.lowerB;
    return board ^ differA ^ (differA << e.distanceA) ^ differB ^ (differB << e.distanceB);
}

// The last two operations, as the refusal rule needs them, in one number:
// 64 * last + 8 * before last (last 0 to 5, before last 0 to 6), so that
// adding a draw (1 to 5) gives the index of what follows in the table below.
constexpr unsigned historyOf(int lastOp, int prevOp) { return unsigned(64 * lastOp + 8 * prevOp); }
constexpr int lastOpOf(unsigned history) { return int(history / 64); }
constexpr int prevOpOf(unsigned history) { return int(history / 8 % 8); }

// For every history and draw, what the draw does, in one entry: bit 0 set when
// it is kept; bits 1 to 3 the operation applied to the board (0 for a refused
// draw); from bit 4 on the history afterwards (the same one after a refused
// draw). One look-up a draw decides it all without a branch, which the random
// draws would mispredict.
constexpr unsigned historyCount = historyOf(5, 6) + 8;
constexpr std::array<std::uint16_t, historyCount> drawOutcomes = [] {
    std::array<std::uint16_t, historyCount> outcomes{};
    for (int lastOp = 0; lastOp <= 5; ++lastOp) {
        for (int prevOp = 0; prevOp <= 6; ++prevOp) {
            const unsigned history = historyOf(lastOp, prevOp);
            for (int op = 1; op <= 5; ++op) {
                const bool kept = !drawIsRefused(op, lastOp, prevOp);
                const unsigned after = kept ? historyOf(op, lastOp) : history;
                outcomes[history + unsigned(op)] = std::uint16_t((after << 4) | (kept ? unsigned(op) << 1 : 0) | kept);
            }
        }
    }
    return outcomes;
}();

// The seed is formed from the time text: its seconds, a colon and the tens of
// the minutes, read as a number that stops at the colon.
std::int32_t seedFromTime(const Text& time)
{
    return toInteger(textToNumber(lastChars(time, 2) + middleChars(time, 3, 2)));
}

}  // namespace

Text MainModule::blankAnswer(std::size_t size)
{
    // The system gives a large text's memory a page at a time as it is first
    // written, which for the largest count takes milliseconds on its own; it
    // is written a piece at a time with a look at the window's messages
    // between, so that the window stays responsive meanwhile.
    constexpr std::size_t piece = 256 * 1024;
    Text answer;
    answer.reserve(size);
    answer.append(std::min(piece, size), ' ');
    while (answer.size() < size) {
        rt_.keepResponsiveNow();
        answer.append(std::min(piece, size - answer.size()), ' ');
    }
    return answer;
}

void MainModule::scramble(const float count)
{
    // The passes work on local copies of the globals that they change, and of
    // the generator, the seed and the board, stored back when they end: nothing
    // else runs meanwhile that could see them, and in locals the compiler
    // keeps them in registers instead of going through memory after every
    // byte of the answer. The first pass always runs; a further one while the
    // pass counter, counting up from 1, is not greater than the count.
    const std::int64_t passes = count < 2 ? 1 : static_cast<std::int64_t>(std::min(count, largestCount));
    PackedBoard board = 0;
    for (int i = 1; i <= 9; ++i)
        board |= PackedBoard(BOARD(i) & 0xF) << (4 * i);
    unsigned history = historyOf(static_cast<int>(LAST_OP), static_cast<int>(PREV_OP));
    RandomGenerator random = rt_.random();
    Clock& clock = rt_.clock();
    // The clock's reading that the seed was formed at: none yet, in this
    // generation, so the first draw forms it.
    std::int32_t seed = 0;
    std::int64_t seedTick = std::numeric_limits<std::int64_t>::max();
    // The answer is newest first. Putting each digit in front of a growing
    // text would be quadratic in the count; the number of passes is known, so
    // each digit goes straight to its place, counted from the end. Every draw
    // writes its digit in the next free place, and a kept one takes it.
    Text answer = blankAnswer(static_cast<std::size_t>(passes));
    char* const first = answer.data();
    char* unfilled = first + passes;  // the places before it are still free
    while (unfilled != first) {
        // Each draw counts as one call of keepResponsive, counted here and
        // reported together before the runtime's next look at its messages.
        // No more draws than free places: each keeps at most one, so the loop
        // needs no other end.
        const int draws = static_cast<int>(std::min<std::ptrdiff_t>(rt_.callsUntilCheck(), unfilled - first));
        for (int drawn = 0; drawn < draws; ++drawn) {
            // Re-seeded from the clock on every draw. The seed comes from the
            // time text, which changes at most once a second, so it is formed
            // again only when the clock's reading says the text may differ.
            const std::int64_t tick = clock.tick();
            if (tick != seedTick) [[unlikely]] {
                seed = seedFromTime(clock.timeOfDay());
                seedTick = tick;
            }
            random.mix(seed);
            const unsigned op = static_cast<unsigned>(drawnOperation(random.nextNumerator()));
            const unsigned outcome = drawOutcomes[history + op];
            // What OPERATION1 to OPERATION5 do; a refused draw applies row 0.
            board = applyPacked(board, packedExchanges[(outcome >> 1) & 7]);
            history = outcome >> 4;
            unfilled[-1] = operationDigit[op];
            unfilled -= outcome & 1;
        }
        // The check may end the program; the generator is stored first, as
        // every draw would have left it.
        rt_.random() = random;
        rt_.keepResponsive(draws);
    }
    for (int i = 1; i <= 9; ++i)
        BOARD(i) = static_cast<std::int16_t>((board >> (4 * i)) & 0xF);
    // The last pass kept its draw: OP is the operation applied last.
    LAST_OP = static_cast<float>(lastOpOf(history));
    OP = LAST_OP;
    PREV_OP = static_cast<float>(prevOpOf(history));
    I = static_cast<float>(passes + 1);
    ANSWER_ORDER = std::move(answer);
}

void MainModule::CLEAR_HISTORY_AND_COUNT()
{
    const Text tenBlanks = blanks(10);
    rt_.setText("TEXT11", tenBlanks);
    rt_.setText("TEXT12", tenBlanks);
    rt_.setText("TEXT13", tenBlanks);
    rt_.setText("TEXT14", tenBlanks);
    rt_.setText("TEXT15", tenBlanks);
    MOVES = 0;
    rt_.setText("TEXT17", numberText(MOVES));
}

void MainModule::GENERATE_PROBLEM()
{
    for (;;) {
        CLEAR_HISTORY_AND_COUNT();
        for (I = 1; I <= 9; I = I + 1)
            BOARD(toInteger(I)) = toInt16(I);
        ANSWER_ORDER = Text();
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
