#pragma once
// Shortest solutions of Minaris boards. The five operations reach exactly the
// even arrangements of the nine digits, 181,440 boards; a table holds each
// one's distance from the solved board, one byte per board, found by a
// breadth-first search when the program is built and carried inside every
// program that links the solver, so no answer waits for a search. From it a
// shortest solution is a walk downhill: at every step the lowest-numbered
// operation that brings the board one move nearer. The search and the indices
// are in Solver.cpp; the answers walked on the table in SolverAnswers.cpp.
//
// Plain C++ with no runtime or Qt underneath, so the command-line solver can
// stand on it alone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace minaris::solver {

// The digit at positions 1 to 9, left to right.
using Row = std::array<int, 9>;

inline constexpr Row solvedRow = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Every board of the five operations lies within this many moves of solved.
inline constexpr int farthest = 16;
inline constexpr std::size_t reachableBoards = 181440;

enum class Fault {
    None,
    Malformed,    // not the nine digits 1 to 9 once each
    Unreachable,  // an odd arrangement: no sequence of operations makes it
};

struct Solution {
    Fault fault = Fault::None;
    // The operations to apply in order, one digit "1" to "5" each; empty for
    // the solved board and for a fault.
    std::string moves;
};

// The board that operation 1 to 5 makes of a row.
Row applied(Row row, int operation);

// A row read from nine digits written together ("218954367"); anything else is
// Malformed.
struct ParsedRow {
    Fault fault = Fault::None;
    Row row{};
};
ParsedRow parseRow(std::string_view digits);

Fault check(const Row& row);

// Moves from solved, or -1 for a board that is malformed or unreachable.
int distance(const Row& row);

// The first operation of the shortest solution (0 for the solved board or a
// fault), and the whole of it.
int hint(const Row& row);
Solution shortestSolution(const Row& row);

// How many boards lie at each distance 0 to 16.
std::array<std::size_t, farthest + 1> distanceCounts();

// The board numbered nth (from 0) among those at a distance, in the table's
// order; a problem drawn evenly at that distance is one of them numbered at
// random. The solved board for a distance or a number beyond them.
Row boardAtDistance(int distance, std::size_t nth);

// The distance of every reachable board, one byte each, indexed by the
// board's place among the even arrangements. Constructing one runs the search.
class DistanceTable {
public:
    using Distances = std::array<std::uint8_t, reachableBoards>;

    DistanceTable();
    // A table from the distances that a search once found (distances()); at
    // compile time too, so that a table written into a source is constant data.
    constexpr explicit DistanceTable(const Distances& distances) : distances_(distances) { }
    // The distance of an even arrangement of the nine digits; -1 should the
    // search not have reached it.
    int at(const Row& evenRow) const;
    std::array<std::size_t, farthest + 1> counts() const;
    // The nth board at a distance, as boardAtDistance() says.
    Row boardAt(int distance, std::size_t nth) const;
    const Distances& distances() const { return distances_; }

private:
    Distances distances_;
};

// The one table that the functions above use: the distances found when the
// program was built (written by tools/make_distance_table.cpp), constant data
// that nothing computes at run time.
const DistanceTable& table();

}  // namespace minaris::solver
