// Making a problem from random operations, and showing the operations that
// solve it.
#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "game/DrawnOperation.h"
#include "game/MainModule.h"
#include "game/PackedOperations.h"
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

// The board in one word while the passes run, four bits a cell, cell i at bit
// 4 * i: the cells then stay in a register instead of memory, where each
// exchange would wait for the stores of the one before it. The generation
// starts from the ordered board, so every cell holds a digit from 1 to 9.
using PackedBoard = std::uint64_t;

// An operation on the packed board: its two exchanges, each of a lower cell
// (the mask of its four bits) with the cell a distance above it (in bits),
// and for each the multiplier 1 + 2^distance, which puts a lower cell's bits
// back into both cells at once. Row 0 exchanges nothing.
struct PackedExchanges {
    PackedBoard lowerA, lowerB;
    PackedBoard bothA, bothB;
    std::uint8_t distanceA, distanceB;
};
constexpr std::array<PackedExchanges, 6> packedExchanges = [] {
    std::array<PackedExchanges, 6> rows{};
    for (int op = 1; op <= 5; ++op) {
        const Exchanges& e = operationExchanges[op - 1];
        const auto lower = [](int a, int b) { return PackedBoard(0xF) << (4 * std::min(a, b)); };
        const auto distance = [](int a, int b) { return std::uint8_t(4 * (a > b ? a - b : b - a)); };
        const std::uint8_t distanceA = distance(e.firstA, e.firstB);
        const std::uint8_t distanceB = distance(e.secondA, e.secondB);
        rows[std::size_t(op)] = {lower(e.firstA, e.firstB), lower(e.secondA, e.secondB),
                                 1 + (PackedBoard(1) << distanceA), 1 + (PackedBoard(1) << distanceB), distanceA,
                                 distanceB};
    }
    return rows;
}();

// The two exchanges touch four different cells, so both are worked out from
// the same board: for each, the bits in which the two cells differ, put back
// into both by one multiplication (the two copies do not overlap).
inline PackedBoard applyPacked(PackedBoard board, const PackedExchanges& e)
{
    const PackedBoard differA = ((board >> e.distanceA) ^ board) & e.lowerA;
    const PackedBoard differB = ((board >> e.distanceB) ^ board) & e.lowerB;
    return board ^ (differA * e.bothA) ^ (differB * e.bothB);
}

// The last two operations, as the refusal rule needs them, in one number:
// 64 * last + 8 * before last (last 0 to 5, before last 0 to 6), so that
// adding a draw (1 to 5) gives the index of what follows in the table below.
constexpr unsigned historyOf(int lastOp, int prevOp) { return unsigned(64 * lastOp + 8 * prevOp); }
constexpr int lastOpOf(unsigned history) { return int(history / 64); }
constexpr int prevOpOf(unsigned history) { return int(history / 8 % 8); }

// For every history and draw, what the draw does, in one entry: the
// exchanges applied to the board (none for a refused draw), the history
// afterwards (the same one after a refused draw), and what the answer keeps of
// it (the operation and three bits more of the answer, or nothing). One
// look-up a draw decides it all without a branch, which the random draws
// would mispredict.
struct DrawOutcome {
    PackedExchanges exchanges;
    std::uint64_t grow;  // 8 for a kept draw, which moves the answer's word up three bits; 1 else
    std::uint8_t digit;  // the operation kept, 0 for a refused draw
    std::uint16_t after;
};
constexpr unsigned historyCount = historyOf(5, 6) + 8;
constexpr std::array<DrawOutcome, historyCount> drawOutcomes = [] {
    std::array<DrawOutcome, historyCount> outcomes{};
    for (int lastOp = 0; lastOp <= 5; ++lastOp) {
        for (int prevOp = 0; prevOp <= 6; ++prevOp) {
            const unsigned history = historyOf(lastOp, prevOp);
            for (int op = 1; op <= 5; ++op) {
                const bool kept = !drawIsRefused(op, lastOp, prevOp);
                outcomes[history + unsigned(op)] = {packedExchanges[kept ? std::size_t(op) : 0],
                                                    kept ? std::uint64_t(1) << PackedOperations::bitsEach : 1,
                                                    std::uint8_t(kept ? op : 0),
                                                    std::uint16_t(kept ? historyOf(op, lastOp) : history)};
            }
        }
    }
    return outcomes;
}();

// Where the generation stands between two looks at the window's messages:
// everything that its draws change, so that a run of draws can be made again
// from where it started.
struct Passes {
    PackedBoard board;
    unsigned history;
    RandomGenerator random;
    // The answer's word being filled, its first operation the highest: each
    // kept one moves the others up and goes below them. A marker bit above
    // them reaches the top bit when the word is full.
    std::uint64_t word;
    std::uint64_t* out;  // where the word goes; the words above are filled

    static constexpr std::uint64_t full = std::uint64_t(1) << 63;

    // The operations still to keep, counted from where the answer stands.
    std::int64_t remaining(const std::uint64_t* first) const
    {
        return (out - first) * PackedOperations::perWord + std::countl_zero(word) / PackedOperations::bitsEach;
    }

    // That many draws, each re-seeded with the seed given, or, when a clock
    // is given, with the seed formed from its reading at that draw.
    template <bool readClockEachDraw>
    void draw(int draws, std::int32_t& seed, std::int64_t& seedTick, Clock* clock);
};

// The seed is formed from the time text: its seconds, a colon and the tens of
// the minutes, read as a number that stops at the colon.
std::int32_t seedFromTime(const Text& time)
{
    return toInteger(textToNumber(lastChars(time, 2) + middleChars(time, 3, 2)));
}

template <bool readClockEachDraw>
void Passes::draw(const int draws, std::int32_t& seed, std::int64_t& seedTick, Clock* const clock)
{
    // In locals, which the compiler keeps in registers instead of going
    // through memory on every draw.
    PackedBoard board = this->board;
    unsigned history = this->history;
    RandomGenerator random = this->random;
    std::uint64_t word = this->word;
    std::uint64_t* out = this->out;
    for (int drawn = 0; drawn < draws; ++drawn) {
        if constexpr (readClockEachDraw) {
            // The seed comes from the time text, which changes at most once
            // a second, so it is formed again only when the clock's reading
            // says the text may differ.
            const std::int64_t tick = clock->tick();
            if (tick != seedTick) {
                seed = seedFromTime(clock->timeOfDay());
                seedTick = tick;
            }
        }
        random.mix(seed);
        const DrawOutcome& outcome = drawOutcomes[history + unsigned(drawnOperation(random.nextNumerator()))];
        // What OPERATION1 to OPERATION5 do; a refused draw exchanges nothing
        // and leaves the answer as it was.
        board = applyPacked(board, outcome.exchanges);
        history = outcome.after;
        word = word * outcome.grow + outcome.digit;
        if (word & full) {
            *out-- = word & ~full;
            word = 1;
        }
    }
    *this = {board, history, random, word, out};
}

}  // namespace

void MainModule::scramble(const float count)
{
    // The first pass always runs; a further one while the pass counter,
    // counting up from 1, is not greater than the count.
    const std::int64_t passes = count < 2 ? 1 : static_cast<std::int64_t>(std::min(count, largestCount));
    PackedBoard board = 0;
    for (int i = 1; i <= 9; ++i)
        board |= PackedBoard(BOARD(i) & 0xF) << (4 * i);
    // The answer is newest first, three bits an operation. Putting each
    // operation in front of a growing answer would be quadratic in the count;
    // the number of passes is known, so each goes straight to its place,
    // counted from the end. A refused draw adds nothing.
    const std::size_t last = static_cast<std::size_t>(passes - 1);
    auto answer = std::make_shared<PackedOperations>(static_cast<std::size_t>(passes));
    // The top word holds what is left over of whole words, so its marker
    // starts as many places up as it lacks.
    const int lacking = PackedOperations::perWord - 1 - int(last % PackedOperations::perWord);
    Passes state{board, historyOf(static_cast<int>(LAST_OP), static_cast<int>(PREV_OP)), rt_.random(),
                 std::uint64_t(1) << (PackedOperations::bitsEach * lacking),
                 answer->words() + last / PackedOperations::perWord};
    Clock& clock = rt_.clock();
    // The clock's reading that the seed was formed at: none yet, in this
    // generation, so the first draw forms it.
    std::int32_t seed = 0;
    std::int64_t seedTick = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t remaining = passes; remaining > 0; remaining = state.remaining(answer->words())) {
        // Each draw counts as one call of keepResponsive, counted here and
        // reported together before the runtime's next look at its messages.
        // No more draws than operations still to keep: each keeps at most
        // one, so the loop needs no other end.
        const int draws = static_cast<int>(std::min<std::int64_t>(rt_.callsUntilCheck(), remaining));
        // Every draw is re-seeded from the clock. A run of draws takes some
        // microseconds, so the clock is read before and after it: when the
        // two readings agree, every draw between would have read the same,
        // and the seed is formed once for them all. When they differ (once
        // a second), the run is made again from where it started, reading
        // the clock at every draw.
        const std::int64_t before = clock.tick();
        if (before != seedTick) {
            seed = seedFromTime(clock.timeOfDay());
            seedTick = before;
        }
        const Passes start = state;
        state.draw<false>(draws, seed, seedTick, nullptr);
        if (clock.tick() != before) [[unlikely]] {
            state = start;
            state.draw<true>(draws, seed, seedTick, &clock);
        }
        // The check may end the program; the generator is stored first, as
        // every draw would have left it.
        rt_.random() = state.random;
        rt_.keepResponsive(draws);
    }
    for (int i = 1; i <= 9; ++i)
        BOARD(i) = static_cast<std::int16_t>((state.board >> (4 * i)) & 0xF);
    // The last pass kept its draw: OP is the operation applied last.
    LAST_OP = static_cast<float>(lastOpOf(state.history));
    OP = LAST_OP;
    PREV_OP = static_cast<float>(prevOpOf(state.history));
    I = static_cast<float>(passes + 1);
    ANSWER_ORDER = SharedText(std::shared_ptr<const TextSource>(std::move(answer)));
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
