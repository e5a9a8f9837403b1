// minaris-solve: the shortest solution of a Minaris board, or how many boards
// lie at each distance from solved.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "game/Solver.h"

namespace {

using namespace minaris::solver;

constexpr int usageExit = 2;

void printUsage(std::FILE* to)
{
    std::fputs("usage: minaris-solve BOARD\n"
               "       minaris-solve --table\n"
               "\n"
               "BOARD is the row of the nine digits 1 to 9, left to right, as one word\n"
               "(218954367). Prints the operations that solve it in the fewest moves,\n"
               "one digit per operation, Ｆ１ to Ｆ５, in the order to press them, and\n"
               "the number of moves; among equally short ways it takes the\n"
               "lowest-numbered operation first.\n"
               "\n"
               "  --table   the number of boards at each distance from solved\n"
               "  --help    this text\n"
               "\n"
               "Exit code 0 when solved, 2 for a board that is not the nine digits once\n"
               "each or that no sequence of operations makes.\n",
               to);
}

int printTable()
{
    const auto counts = distanceCounts();
    std::size_t total = 0;
    std::printf("moves boards\n");
    for (std::size_t d = 0; d < counts.size(); ++d) {
        std::printf("%5zu %6zu\n", d, counts[d]);
        total += counts[d];
    }
    std::printf("total %6zu\n", total);
    return 0;
}

int solve(std::string_view board)
{
    const ParsedRow parsed = parseRow(board);
    switch (parsed.fault) {
    case Fault::Malformed:
        std::fprintf(stderr, "minaris-solve: %.*s is not a board: it must be the nine digits 1 to 9, each once\n",
                     int(board.size()), board.data());
        return usageExit;
    case Fault::Unreachable:
        std::fprintf(stderr,
                     "minaris-solve: %.*s cannot be solved: the operations make only even arrangements "
                     "of the digits, and this one is odd\n",
                     int(board.size()), board.data());
        return usageExit;
    case Fault::None:
        break;
    }
    const Solution solution = shortestSolution(parsed.row);
    const std::size_t moves = solution.moves.size();
    if (moves == 0)
        std::printf("solved already (0 moves)\n");
    else
        std::printf("%s (%zu %s)\n", solution.moves.c_str(), moves, moves == 1 ? "move" : "moves");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        printUsage(stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--table") == 0)
        return printTable();
    if (argc == 2 && argv[1][0] != '-')
        return solve(argv[1]);
    if (argc == 2)
        std::fprintf(stderr, "minaris-solve: unknown option %s\n", argv[1]);
    printUsage(stderr);
    return usageExit;
}
