// minaris-solve: the shortest solutions of Minaris boards, or how many boards
// lie at each distance from solved.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "game/Solver.h"

namespace {

using namespace minaris::solver;

// Shared by usage errors and by boards that cannot be solved, so the exit code alone does not tell
// them apart.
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

// The index into the counts is the distance itself. The result serves directly as main's exit
// code.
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

// Boards longer than this are not echoed whole in their error.
constexpr std::size_t longestEchoed = 1024;
// What is shown of a board longer than that.
constexpr std::size_t longBoardStart = 16;

// A board as its error shows it: control characters (C0, DEL and, written in
// UTF-8, C1) as \xHH escapes, so that a NUL cannot end the message early nor
// a carriage return or an escape sequence hide or rewrite what comes before.
// Everything else stays as it was written.
std::string shown(std::string_view board)
{
    std::string text;
    text.reserve(board.size());
    const auto escape = [&text](char c) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
        text += escaped;
    };
    for (std::size_t i = 0; i < board.size(); ++i) {
        const auto byte = static_cast<unsigned char>(board[i]);
        const bool c1 = byte == 0xC2 && i + 1 < board.size() && static_cast<unsigned char>(board[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(board[i + 1]) <= 0x9F;
        if (byte >= 0x20 && byte != 0x7F && !c1) {
            text += board[i];
            continue;
        }
        escape(board[i]);
        if (c1)
            escape(board[++i]);
    }
    return text;
}

// A board's text in its error: the whole of it, or the start of a long one
// and its length. `length` is the board's whole length, of which `board`
// may hold only the start.
std::string quoted(std::string_view board, std::size_t length)
{
    if (length <= longestEchoed)
        return shown(board);
    return shown(board.substr(0, longBoardStart)) + "... (" + std::to_string(length) + " bytes)";
}

// Why a board cannot be solved, or nothing for one that can.
std::string faultText(const std::string& quotedBoard, Fault fault)
{
    switch (fault) {
    case Fault::Malformed: return quotedBoard + " is not a board: it must be the nine digits 1 to 9, each once";
    case Fault::Unreachable:
        return quotedBoard +
            " cannot be solved: the operations make only even arrangements of the digits, and this one is odd";
    case Fault::None: break;
    }
    return {};
}

// Answers one board on its own line; false for a bad board. With more than
// one board the line of a bad board holds its error as well, so that line n
// always answers board n. `length` is the board's whole length when `board`
// holds only its start.
bool solve(std::string_view board, bool severalBoards, std::size_t length)
{
    const ParsedRow parsed = length == board.size() ? parseRow(board) : ParsedRow{Fault::Malformed, {}};
    if (parsed.fault != Fault::None) {
        const std::string fault = faultText(quoted(board, length), parsed.fault);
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

bool solve(std::string_view board, bool severalBoards) { return solve(board, severalBoards, board.size()); }

// Whether each answer is written out as soon as it is made: not into a file,
// where holding them costs nothing, but into a pipe, a terminal or a socket,
// where whatever sends the boards may wait for the answer before it sends the
// next.
bool flushEachAnswer()
{
    struct stat status { };
    return fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode);
}

// Every line of standard input as a board, answered as it comes. A line ends
// at a line feed, or a carriage return and a line feed; of a line past the
// longest echoed only the start is kept, with its length.
bool solveStandardInput()
{
    const bool flush = flushEachAnswer();
    bool allSolved = true;
    std::string line;
    std::size_t length = 0;
    bool lastWasReturn = false;
    const auto answer = [&] {
        if (lastWasReturn) {
            --length;
            if (line.size() > length)
                line.pop_back();
        }
        allSolved = solve(line, true, length) && allSolved;
        if (flush)
            std::fflush(stdout);
        line.clear();
        length = 0;
        lastWasReturn = false;
    };
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c == '\n') {
            answer();
            continue;
        }
        if (line.size() < longestEchoed)
            line += char(c);
        ++length;
        lastWasReturn = c == '\r';
    }
    if (length > 0)
        answer();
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
