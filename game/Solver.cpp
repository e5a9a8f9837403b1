#include "game/Solver.h"

#include <bit>
#include <utility>

#include "game/OperationTable.h"

namespace minaris::solver {

namespace {

constexpr std::uint8_t unreached = 0xFF;

// A board's place among all 9! arrangements in lexicographic order, from its
// Lehmer code: digit i counts the later positions holding a smaller digit.
// The last-but-one digit of that code, 0 or 1, is the place's lowest bit, and
// the two arrangements that differ only in it differ by one exchange, so one
// of them is even: half the place numbers the even arrangements alone.
struct Lehmer {
    std::uint32_t place = 0;
    int inversions = 0;
};

Lehmer lehmer(const Row& row)
{
    Lehmer code;
    unsigned seen = 0;
    for (int i = 0; i < 9; ++i) {
        const unsigned digit = unsigned(row[std::size_t(i)] - 1);
        const int smallerLater = int(digit) - std::popcount(seen & ((1u << digit) - 1));
        code.place = code.place * std::uint32_t(9 - i) + std::uint32_t(smallerLater);
        code.inversions += smallerLater;
        seen |= 1u << digit;
    }
    return code;
}

std::uint32_t indexOf(const Row& row)
{
    return lehmer(row).place >> 1;
}

// The even board with this index.
Row rowAt(std::uint32_t index)
{
    int code[9];
    std::uint32_t place = index * 2;
    for (int i = 8; i >= 0; --i) {
        const std::uint32_t radix = std::uint32_t(9 - i);
        code[i] = int(place % radix);
        place /= radix;
    }
    int inversions = 0;
    for (int i = 0; i < 7; ++i)
        inversions += code[i];
    code[7] = inversions % 2;

    Row row{};
    unsigned unused = 0x1FF;
    for (int i = 0; i < 9; ++i) {
        unsigned left = unused;
        for (int skip = code[i]; skip > 0; --skip)
            left &= left - 1;
        const int digit = std::countr_zero(left);
        row[std::size_t(i)] = digit + 1;
        unused &= ~(1u << digit);
    }
    return row;
}

}  // namespace

// Breadth-first, one distance at a time, by sweeping the table for the boards
// of the last distance rather than keeping a queue: the table is then all the
// memory the search needs.
DistanceTable::DistanceTable()
{
    distances_.fill(unreached);
    distances_[indexOf(solvedRow)] = 0;
    for (std::uint8_t depth = 0;; ++depth) {
        bool grew = false;
        for (std::uint32_t index = 0; index < reachableBoards; ++index) {
            if (distances_[index] != depth)
                continue;
            const Row row = rowAt(index);
            for (int operation = 1; operation <= 5; ++operation) {
                std::uint8_t& next = distances_[indexOf(applied(row, operation))];
                if (next == unreached) {
                    next = std::uint8_t(depth + 1);
                    grew = true;
                }
            }
        }
        if (!grew)
            break;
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

const DistanceTable& table()
{
    // Built by the first caller; a program that never asks never pays for it.
    static const DistanceTable built;
    return built;
}

Row applied(Row row, int operation)
{
    const Exchanges& e = operationExchanges[operation - 1];
    std::swap(row[std::size_t(e.firstA - 1)], row[std::size_t(e.firstB - 1)]);
    std::swap(row[std::size_t(e.secondA - 1)], row[std::size_t(e.secondB - 1)]);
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
    return lehmer(row).inversions % 2 == 0 ? Fault::None : Fault::Unreachable;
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

int distance(const Row& row)
{
    return check(row) == Fault::None ? table().at(row) : -1;
}

namespace {

// The lowest-numbered operation that brings a board at distance d one nearer.
int downhill(const Row& row, int d)
{
    for (int operation = 1; operation <= 5; ++operation) {
        if (table().at(applied(row, operation)) == d - 1)
            return operation;
    }
    return 0;
}

}  // namespace

int hint(const Row& row)
{
    const int d = distance(row);
    return d > 0 ? downhill(row, d) : 0;
}

Solution shortestSolution(const Row& row)
{
    Solution solution;
    solution.fault = check(row);
    if (solution.fault != Fault::None)
        return solution;
    Row board = row;
    for (int d = table().at(board); d > 0; --d) {
        const int operation = downhill(board, d);
        solution.moves += char('0' + operation);
        board = applied(board, operation);
    }
    return solution;
}

std::array<std::size_t, farthest + 1> distanceCounts()
{
    return table().counts();
}

}  // namespace minaris::solver
