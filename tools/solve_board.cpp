// minaris-solve: the shortest solutions of Minaris boards, or how many boards
// lie at each distance from solved.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "game/Solver.h"

namespace {

using namespace minaris::solver;

constexpr int usageExit = 2;

void printUsage(std::FILE* to)
{
    std::fputs("usage: minaris-solve BOARD\n"
               "       minaris-solve BOARD... (a - among them for boards on standard input)\n"
               "       minaris-solve --table\n"
               "\n"
               "BOARD is the row of the nine digits 1 to 9, left to right, as one word\n"
               "(218954367). Prints the operations that solve it in the fewest moves,\n"
               "one digit per operation, Ｆ１ to Ｆ５, in the order to press them, and\n"
               "the number of moves; among equally short ways it takes the\n"
               "lowest-numbered operation first.\n"
               "\n"
               "Several boards are answered one line each, in the order given; a - among\n"
               "them reads boards from standard input, one per line, in its place. A bad\n"
               "board is an error on standard error; when the boards are several or\n"
               "come from standard input, its line on standard output holds the same\n"
               "error, and the others are still answered.\n"
               "\n"
               "  --table   the number of boards at each distance from solved\n"
               "  --help    this text\n"
               "\n"
               "Exit code 0 when every board is solved, 2 when any is not the nine digits\n"
               "once each or is one that no sequence of operations makes.\n",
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

// Why a board cannot be solved, or nothing for one that can.
std::string faultText(std::string_view board, Fault fault)
{
    const std::string quoted(board);
    switch (fault) {
    case Fault::Malformed: return quoted + " is not a board: it must be the nine digits 1 to 9, each once";
    case Fault::Unreachable:
        return quoted +
            " cannot be solved: the operations make only even arrangements of the digits, and this one is odd";
    case Fault::None: break;
    }
    return {};
}

// Answers one board on its own line; false for a bad board. With more than
// one board the line of a bad board holds its error as well, so that line n
// always answers board n.
bool solve(std::string_view board, bool severalBoards)
{
    const ParsedRow parsed = parseRow(board);
    if (parsed.fault != Fault::None) {
        const std::string fault = faultText(board, parsed.fault);
        std::fprintf(stderr, "minaris-solve: %s\n", fault.c_str());
        if (severalBoards)
            std::printf("%s\n", fault.c_str());
        return false;
    }
    const Solution solution = shortestSolution(parsed.row);
    const std::size_t moves = solution.moves.size();
    if (moves == 0)
        std::printf("solved already (0 moves)\n");
    else
        std::printf("%s (%zu %s)\n", solution.moves.c_str(), moves, moves == 1 ? "move" : "moves");
    return true;
}

// Every line of standard input as a board.
bool solveStandardInput()
{
    bool allSolved = true;
    std::string line;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        allSolved = solve(line, true) && allSolved;
        line.clear();
    }
    if (!line.empty())
        allSolved = solve(line, true) && allSolved;
    return allSolved;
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
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "minaris-solve: unknown option %s\n", argv[i]);
            printUsage(stderr);
            return usageExit;
        }
    }
    if (argc < 2) {
        printUsage(stderr);
        return usageExit;
    }
    const bool severalBoards = argc > 2 || std::strcmp(argv[1], "-") == 0;
    bool allSolved = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-") == 0)
            allSolved = solveStandardInput() && allSolved;
        else
            allSolved = solve(argv[i], severalBoards) && allSolved;
    }
    return allSolved ? 0 : usageExit;
}
