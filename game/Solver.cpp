#include "game/Solver.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "game/OperationTable.h"

namespace minaris::solver {

namespace {

constexpr std::uint8_t unreached = 0xFF;

// A board's index is its place among all 9! arrangements in lexicographic
// order, halved. The place comes from the Lehmer code: digit i of the code
// counts the later positions holding a smaller digit, and weighs (8 - i)!. The
// last two digits of the code weigh 1 and 0, so the last-but-one is the place's
// lowest bit; the two arrangements that differ only in it differ by one
// exchange, so one of them is even and half the place numbers the even
// arrangements alone. The index is thus the first seven code digits, digit i
// in the radix 9 - i, weighed by (8 - i)! / 2.
constexpr std::uint32_t codeWeight[7] = {20160, 2520, 360, 60, 12, 3, 1};

// How many digits a set holds: the set as bits 0 to 8 for the digits 1 to 9.
constexpr std::array<std::uint8_t, 512> digitsIn = [] {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned set = 0; set < 512; ++set)
        counts[set] = std::uint8_t(std::popcount(set));
    return counts;
}();

// The n-th lowest digit of a set, as a bit number 0 to 8.
constexpr std::array<std::array<std::uint8_t, 9>, 512> nthDigitIn = [] {
    std::array<std::array<std::uint8_t, 9>, 512> nth{};
    for (unsigned set = 0; set < 512; ++set) {
        unsigned n = 0;
        for (unsigned bit = 0; bit < 9; ++bit) {
            if (set & (1u << bit))
                nth[set][n++] = std::uint8_t(bit);
        }
    }
    return nth;
}();

// The code digit of a position holding this digit (as a bit number), the
// positions before it holding the set seen: the smaller digits still to come.
inline unsigned codeDigit(unsigned digit, unsigned seen) { return digit - digitsIn[seen & ((1u << digit) - 1)]; }

inline unsigned bitOf(const Row& row, int position) { return unsigned(row[std::size_t(position)] - 1); }

std::uint32_t indexOf(const Row& row)
{
    std::uint32_t index = 0;
    unsigned seen = 0;
    for (int i = 0; i < 7; ++i) {
        index += codeDigit(bitOf(row, i), seen) * codeWeight[i];
        seen |= 1u << bitOf(row, i);
    }
    return index;
}

bool isEven(const Row& row)
{
    unsigned inversions = 0;
    unsigned seen = 0;
    for (int i = 0; i < 9; ++i) {
        inversions += codeDigit(bitOf(row, i), seen);
        seen |= 1u << bitOf(row, i);
    }
    return inversions % 2 == 0;
}

inline void exchange(Row& row, int operation)
{
    const Exchanges& e = operationExchanges[operation - 1];
    std::swap(row[std::size_t(e.firstA - 1)], row[std::size_t(e.firstB - 1)]);
    std::swap(row[std::size_t(e.secondA - 1)], row[std::size_t(e.secondB - 1)]);
}

// The positions (0 to 8) from the first to the last that an operation moves.
// Operations 1 to 4 reverse such a run: the digits before and after it stay,
// and so does the set within it, so the code digits outside it stay too.
// Operation 5 wraps round the row's end, and its run is the whole row.
struct Run {
    int first, last;
};
constexpr std::array<Run, 5> operationRuns = [] {
    std::array<Run, 5> runs{};
    for (std::size_t k = 0; k < 5; ++k) {
        const Exchanges& e = operationExchanges[k];
        runs[k] = {std::min({e.firstA, e.firstB, e.secondA, e.secondB}) - 1,
                   std::max({e.firstA, e.firstB, e.secondA, e.secondB}) - 1};
    }
    return runs;
}();

// An even board found by its index, with what its neighbours' indices are
// quickly worked out from: its code digits and the set of digits before each
// position.
class IndexedBoard {
public:
    explicit IndexedBoard(std::uint32_t index) : index_(index)
    {
        // The first seven code digits, each in the radix 9 - i; written out so
        // that every division is by a constant.
        code_[6] = index % 3, index /= 3;
        code_[5] = index % 4, index /= 4;
        code_[4] = index % 5, index /= 5;
        code_[3] = index % 6, index /= 6;
        code_[2] = index % 7, index /= 7;
        code_[1] = index % 8, index /= 8;
        code_[0] = index;
        unsigned inversions = 0;
        for (unsigned digit : code_)
            inversions += digit;
        unsigned seen = 0;
        for (int i = 0; i < 9; ++i) {
            // The digit at position i is the code digit's n-th of those not yet
            // seen; the last-but-one code digit makes the arrangement even, and
            // the last is always 0.
            const unsigned n = i < 7 ? code_[i] : i == 7 ? inversions % 2 : 0;
            const unsigned digit = nthDigitIn[~seen & 0x1FF][n];
            seenBefore_[i] = seen;
            row_[std::size_t(i)] = int(digit) + 1;
            seen |= 1u << digit;
        }
    }

    // The index of the board that an operation makes of this one: only the
    // code digits of the operation's run change.
    std::uint32_t neighbour(int operation) const
    {
        Row moved = row_;
        exchange(moved, operation);
        const Run run = operationRuns[std::size_t(operation - 1)];
        std::uint32_t index = index_;
        unsigned seen = seenBefore_[run.first];
        for (int i = run.first; i <= std::min(run.last, 6); ++i) {
            const unsigned digit = bitOf(moved, i);
            index = index + codeDigit(digit, seen) * codeWeight[i] - code_[i] * codeWeight[i];
            seen |= 1u << digit;
        }
        return index;
    }

    const Row& row() const { return row_; }

private:
    std::uint32_t index_;
    unsigned code_[7];
    unsigned seenBefore_[9];
    Row row_;
};

}  // namespace

// Breadth-first, one distance at a time, by sweeping the table rather than
// keeping a queue: the table is then all the memory the search needs. While
// few boards are reached, each board of the last distance marks its
// neighbours; once fewer boards are left than the last distance holds, each
// board left looks for a neighbour at the last distance instead, which is less
// work. A board not yet reached holds more than any distance, so taking the
// smaller value marks it without a branch that would go either way at random.
DistanceTable::DistanceTable()
{
    distances_.fill(unreached);
    distances_[indexOf(solvedRow)] = 0;
    std::size_t left = reachableBoards - 1;
    std::size_t last = 1;
    for (std::uint8_t depth = 0; last > 0 && left > 0; ++depth) {
        const std::uint8_t further = std::uint8_t(depth + 1);
        std::size_t reached = 0;
        const bool fromTheLast = last <= left;
        const std::uint8_t sought = fromTheLast ? depth : unreached;
        for (std::uint32_t index = 0; index < reachableBoards; ++index) {
            if (distances_[index] != sought)
                continue;
            const IndexedBoard board(index);
            if (fromTheLast) {
                for (int operation = 1; operation <= 5; ++operation) {
                    std::uint8_t& next = distances_[board.neighbour(operation)];
                    reached += next > further;
                    next = std::min(next, further);
                }
            } else {
                for (int operation = 1; operation <= 5; ++operation) {
                    if (distances_[board.neighbour(operation)] == depth) {
                        distances_[index] = further;
                        ++reached;
                        break;
                    }
                }
            }
        }
        left -= reached;
        last = reached;
    }
}

int DistanceTable::at(const Row& evenRow) const
{
    const std::uint8_t d = distances_[indexOf(evenRow)];
    return d == unreached ? -1 : d;
}

std::array<std::size_t, farthest + 1> DistanceTable::counts() const
{
    std::array<std::size_t, farthest + 1> counts{};
    for (std::uint8_t d : distances_) {
        if (d <= farthest)
            ++counts[d];
    }
    return counts;
}

Row DistanceTable::boardAt(int distance, std::size_t nth) const
{
    for (std::uint32_t index = 0; index < reachableBoards; ++index) {
        if (distances_[index] == distance && nth-- == 0)
            return IndexedBoard(index).row();
    }
    return solvedRow;
}

Row applied(Row row, int operation)
{
    exchange(row, operation);
    return row;
}

Fault check(const Row& row)
{
    unsigned seen = 0;
    for (int digit : row) {
        if (digit < 1 || digit > 9 || (seen & (1u << digit)))
            return Fault::Malformed;
        seen |= 1u << digit;
    }
    return isEven(row) ? Fault::None : Fault::Unreachable;
}

ParsedRow parseRow(std::string_view digits)
{
    ParsedRow parsed;
    if (digits.size() != 9) {
        parsed.fault = Fault::Malformed;
        return parsed;
    }
    for (std::size_t i = 0; i < 9; ++i) {
        if (digits[i] < '1' || digits[i] > '9') {
            parsed.fault = Fault::Malformed;
            return parsed;
        }
        parsed.row[i] = digits[i] - '0';
    }
    parsed.fault = check(parsed.row);
    return parsed;
}

}  // namespace minaris::solver
