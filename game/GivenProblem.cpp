// The first problem from its board.
#include "game/GivenProblem.h"

#include "game/MainModule.h"
#include "game/ProblemLink.h"

namespace minaris {

GivenProblem readProblemBoard(std::string_view board)
{
    // Blanks may stand between the digits, as the window shows a board
    // ("2 1 8 9 5 4 3 6 7 "); the solver reads the digits alone.
    std::string digits;
    for (char c : board) {
        if (c != ' ' && c != '\t')
            digits += c;
    }
    const solver::ParsedRow parsed = solver::parseRow(digits);
    GivenProblem given{parsed.row, {}, GivenProblem::Fault::None};
    const std::string quoted = "'" + std::string(board) + "'";
    switch (parsed.fault) {
    case solver::Fault::Malformed:
        given.complaint = quoted + " is not a board: it must be the nine digits 1 to 9, each once";
        given.fault = GivenProblem::Fault::NotABoard;
        break;
    case solver::Fault::Unreachable:
        given.complaint = quoted +
            " cannot be a problem: the operations make only even arrangements of the "
            "digits, and this one is odd";
        given.fault = GivenProblem::Fault::Unreachable;
        break;
    case solver::Fault::None:
        // Nothing to solve: a generation never leaves the solved board either.
        if (parsed.row == solver::solvedRow) {
            given.complaint = quoted + " cannot be a problem: it is the solved board";
            given.fault = GivenProblem::Fault::Solved;
        }
        break;
    }
    return given;
}

GivenProblem readPastedProblem(std::string_view clipboard)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!clipboard.empty() && blank(clipboard.back()))
        clipboard.remove_suffix(1);
    while (!clipboard.empty() && blank(clipboard.front()))
        clipboard.remove_prefix(1);
    const LinkedProblem linked = problemOfLink(clipboard);
    if (!linked.isLink)
        return readProblemBoard(clipboard);
    if (!linked.board)
        return {{}, "'" + std::string(clipboard) + "' names no one problem", GivenProblem::Fault::NotABoard};
    return readProblemBoard(*linked.board);
}

void MainModule::giveFirstProblem(const solver::Row& row) { givenProblem_ = row; }

void MainModule::placeProblem(const solver::Row& row)
{
    givenProblem_ = row;
    PLACE_GIVEN_PROBLEM();
}

// What GENERATE_PROBLEM leaves, for the board given: the history cleared but
// for the board, no moves, no answer shown. The answer is a shortest solution
// of the board, as the scramble's is one solution of a random one.
void MainModule::PLACE_GIVEN_PROBLEM()
{
    CLEAR_HISTORY_AND_COUNT();
    ANSWER_ORDER = Text();
    rt_.setText("TEXT5", ANSWER_ORDER);
    MOVE_ORDER = "";
    rt_.setText("TEXT4", MOVE_ORDER);
    LAST_OP = 0;
    PREV_OP = 6;
    for (int i = 1; i <= 9; ++i)
        BOARD(i) = static_cast<std::int16_t>((*givenProblem_)[std::size_t(i - 1)]);
    ANSWER_ORDER = solver::shortestSolution(*givenProblem_).moves;
    MAKE_BOARD_TEXT();
    rt_.setText("TEXT15", BOARD_TEXT);
    PROBLEM = BOARD;
    REQUEST = 0;
}

}  // namespace minaris
