#include "game/GameSession.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/GivenProblem.h"
#include "game/Solver.h"
#include "runtime/text/BasicText.h"

namespace minaris {

namespace {

struct MenuItem {
    GameCommand command;
    GameText text;
    // Qt's portable key texts, the first shown beside the item.
    std::array<const char*, 2> keys;
    bool separatorBefore;
};

constexpr MenuItem gameMenu[] = {
    {GameCommand::Hint, GameText::HintCommand, {}, false},
    {GameCommand::Shortest, GameText::ShortestCommand, {}, false},
    {GameCommand::ReadBoard, GameText::ReadBoardCommand, {}, false},
    // The function keys after those of the buttons Ｆ１ to Ｆ５ (問題作成 has
    // Ctrl+N): not a Ctrl chord that the count box edits with (Ctrl+A selects
    // its text), nor F10, F11 and F12, which the menus and the desktop take,
    // nor F6, which moves between a window's parts in many programs; a screen
    // reader's own keys are the Orca key's chords and the keypad's.
    {GameCommand::Answer, GameText::AnswerCommand, {"F7"}, true},
    {GameCommand::Retry, GameText::RetryCommand, {"F8"}, false},
    {GameCommand::Undo, GameText::UndoCommand, {"Ctrl+Z"}, true},
    {GameCommand::Redo, GameText::RedoCommand, {"Ctrl+Y", "Ctrl+Shift+Z"}, false},
    {GameCommand::CopyProblem, GameText::CopyProblemCommand, {}, true},
    // No key: Ctrl+V is the count box's paste.
    {GameCommand::PasteProblem, GameText::PasteProblemCommand, {}, false},
    {GameCommand::Rules, GameText::RulesCommand, {}, true},
};

constexpr const char* historyLabels[] = {"TEXT11", "TEXT12", "TEXT13", "TEXT14", "TEXT15"};

solver::Solution solutionOf(const GameArray& board)
{
    solver::Row row{};
    for (int i = 1; i <= 9; ++i)
        row[std::size_t(i - 1)] = board(i);
    return solver::shortestSolution(row);
}

// A number as the game writes it (" 6", " 1E+06"), without the sign's blank.
ComposedText spokenNumber(float value)
{
    Text text = numberText(value);
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    return ComposedText::shownAsIs(std::move(text));
}

// Digits one by one, as they are pressed or placed, not read as one number:
// "142513" as "1 4 2 5 1 3".
Text spacedDigits(std::string_view digits)
{
    Text spaced;
    for (char digit : digits) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += digit;
    }
    return spaced;
}

}  // namespace

GameSession::GameSession(MainModule& module, Services& runtime) : game_(module), rt_(runtime)
{
    for (const MenuItem& item : gameMenu) {
        if (item.command == GameCommand::CopyProblem) {
            rt_.addMenuSeparator();
            for (int distance : problemDistances)
                rt_.addMenuCommand(composed(GameText::ProblemOfDistanceCommand,
                                            {ComposedText::shownAsIs(std::to_string(distance))}, distance),
                                   {}, [this, distance] { chooseProblemAt(distance); });
        }
        if (item.separatorBefore)
            rt_.addMenuSeparator();
        std::vector<Text> keys;
        for (const char* key : item.keys) {
            if (key)
                keys.emplace_back(key);
        }
        const int number =
            rt_.addMenuCommand(pattern(item.text), keys, [this, command = item.command] { choose(command); });
        if (item.command == GameCommand::Undo)
            undoItem_ = number;
        else if (item.command == GameCommand::Redo)
            redoItem_ = number;
    }
    showUndoState();
    game_.setHook(this);
}

GameSession::~GameSession() { game_.setHook(nullptr); }

void GameSession::choose(GameCommand command)
{
    if (command == GameCommand::Answer || command == GameCommand::Retry)
        carryOut(command);
    else
        chosen_ = command;
}

void GameSession::carryOut(GameCommand command)
{
    switch (command) {
    case GameCommand::Answer: game_.BUTTON7_ON(); break;
    case GameCommand::Retry: game_.BUTTON8_ON(); break;
    case GameCommand::Hint: showHint(); break;
    case GameCommand::Shortest: showShortest(); break;
    case GameCommand::ReadBoard: readBoard(); break;
    case GameCommand::Undo: undoMove(); break;
    case GameCommand::Redo: redoMove(); break;
    case GameCommand::CopyProblem: copyProblem(); break;
    case GameCommand::PasteProblem: pasteProblem(); break;
    case GameCommand::Rules: showRules(); break;
    }
}

bool GameSession::runChosenCommand()
{
    if (chosenDistance_) {
        makeProblemAt(*std::exchange(chosenDistance_, std::nullopt));
        return true;
    }
    if (!chosen_)
        return false;
    carryOut(*std::exchange(chosen_, std::nullopt));
    return true;
}

void GameSession::stepDone(Step step)
{
    switch (step) {
    case Step::FirstProblem:
        answerShown_ = false;
        history_.start(currentState());
        showUndoState();
        rt_.announce(problemNews(GameText::FirstProblem));
        break;
    case Step::Move:
        history_.moved(currentState());
        showUndoState();
        rt_.announce(moveNews());
        break;
    case Step::NewProblem:
        answerShown_ = false;
        history_.newProblem(currentState());
        showUndoState();
        rt_.announce(problemNews(GameText::NewProblem));
        break;
    case Step::Answer:
        answerShown_ = true;
        history_.problemChanged(currentProblem());
        rt_.announce(answerNews());
        break;
    case Step::Retry:
        answerShown_ = false;
        history_.newProblem(currentState());
        showUndoState();
        rt_.announce(problemNews(GameText::Retried));
        break;
    }
}

// Evenly: a number drawn below the largest multiple of the count that the
// generator's draws reach, and drawn again above it, so that every board is
// as likely as every other. The time of day is mixed in first, as the
// generation's draws mix it, so that a game started on a given problem,
// which draws nothing before, makes a different one each time.
void GameSession::makeProblemAt(int distance)
{
    const auto count = std::uint32_t(solver::distanceCounts().at(std::size_t(distance)));
    if (count == 0)
        return;
    std::int32_t seed = 0;
    for (char c : rt_.timeOfDay()) {
        if (c >= '0' && c <= '9')
            seed = seed * 10 + (c - '0');
    }
    RandomGenerator& random = rt_.random();
    random.mix(seed);
    constexpr std::uint32_t draws = (1u << 23) - 1;  // numerators 1 to 2^23 - 1
    const std::uint32_t below = draws - draws % count;
    std::uint32_t drawn;
    do {
        drawn = random.nextNumerator() - 1;
    } while (drawn >= below);
    game_.placeProblem(solver::boardAtDistance(distance, drawn % count));
    answerShown_ = false;
    history_.newProblem(currentState());
    showUndoState();
    rt_.announce(problemNews(GameText::NewProblem));
}

void GameSession::showHint()
{
    static constexpr GameText buttons[] = {GameText::ButtonF1, GameText::ButtonF2, GameText::ButtonF3,
                                           GameText::ButtonF4, GameText::ButtonF5};
    const solver::Solution solution = solutionOf(game_.BOARD);
    if (solution.moves.empty())
        rt_.message(composed(GameText::AlreadySolved));
    else
        rt_.message(composed(GameText::Hint, {composed(buttons[solution.moves[0] - '1'])}, int(solution.moves.size())));
}

void GameSession::showShortest()
{
    const solver::Solution solution = solutionOf(game_.BOARD);
    if (solution.moves.empty())
        rt_.message(composed(GameText::AlreadySolved));
    else
        rt_.message(composed(GameText::Shortest, {ComposedText::shownAsIs(spacedDigits(solution.moves))},
                             int(solution.moves.size())));
}

// What a player who cannot see the window needs of it at once, in one box,
// which a screen reader reads as it opens: the board, the count, the order of
// the operations pressed, and whether the board is solved.
void GameSession::readBoard()
{
    const Text& order = game_.MOVE_ORDER;
    rt_.message(composed(GameText::BoardRead,
                         {spokenBoard(), spokenCount(),
                          order.empty() ? composed(GameText::NoMoveOrder)
                                        : composed(GameText::MoveOrder, {ComposedText::shownAsIs(spacedDigits(order))}),
                          game_.boardIsSolved() ? solvedNews() : composed(GameText::NotSolvedYet)}));
}

// A command queued twice finds nothing left to take back or make again the
// second time, and does nothing.
void GameSession::undoMove()
{
    const std::optional<GameState> before = history_.undo();
    if (!before)
        return;
    restore(*before);
    showUndoState();
    rt_.announce(composed(GameText::Undone, {moveNews()}));
}

// The state after the move, and the solved check as the move had it: the
// message and the beep again when the move solves the board.
void GameSession::redoMove()
{
    const std::optional<GameState> after = history_.redo();
    if (!after)
        return;
    restore(*after);
    showUndoState();
    game_.CHECK_SOLVED();
    rt_.announce(composed(GameText::Redone, {moveNews()}));
}

// The board as generated, not as played: the problem to pass on. Said too,
// since nothing on the screen shows that the clipboard took it.
void GameSession::copyProblem()
{
    Text digits;
    for (int i = 1; i <= 9; ++i)
        digits += lastChars(numberText(float(game_.PROBLEM(i))), 1);
    rt_.copyText(digits);
    rt_.announce(composed(GameText::ProblemCopied, {ComposedText::shownAsIs(spacedDigits(digits))}));
}

// A problem passed on as 問題をコピー and --problem take it: its nine digits,
// blanks between them allowed, and blank space around them (a copied line's
// end), or the page's link with it. Placed as a problem of the game menu's
// is, and taken back alike; a clipboard that holds no problem changes
// nothing and says why.
void GameSession::pasteProblem()
{
    const Text held = rt_.clipboardText();
    const GivenProblem given = readPastedProblem(std::string_view(held));
    using Fault = GivenProblem::Fault;
    if (given.fault == Fault::NotABoard) {
        rt_.message(composed(GameText::NoProblemPasted));
        return;
    }
    if (given.fault != Fault::None) {
        std::string digits;
        for (int digit : given.row)
            digits += char('0' + digit);
        rt_.message(composed(given.fault == Fault::Solved ? GameText::SolvedPasted : GameText::UnreachablePasted,
                             {ComposedText::shownAsIs(spacedDigits(digits))}));
        return;
    }
    game_.placeProblem(given.row);
    answerShown_ = false;
    history_.newProblem(currentState());
    showUndoState();
    rt_.announce(problemNews(GameText::NewProblem));
}

void GameSession::showRules() { rt_.message(composed(GameText::Rules)); }

GameState GameSession::currentState()
{
    GameState state{game_.BOARD, game_.MOVES,        game_.MOVE_ORDER, game_.BOARD_TEXT,
                    {},          rt_.text("TEXT17"), currentProblem()};
    for (std::size_t i = 0; i < state.historyRows.size(); ++i)
        state.historyRows[i] = rt_.text(historyLabels[i]);
    return state;
}

ProblemState GameSession::currentProblem() const
{
    return {game_.PROBLEM, game_.ANSWER_ORDER, answerShown_, game_.OP, game_.LAST_OP, game_.PREV_OP};
}

// The answer label is written only when another problem or a restart comes
// back: within one, taking a move back leaves the answer shown or not as it
// is, and a long answer is not laid out again on every undo.
void GameSession::restore(const GameState& state)
{
    if (state.problem != currentProblem()) {
        game_.PROBLEM = state.problem.PROBLEM;
        game_.ANSWER_ORDER = state.problem.ANSWER_ORDER;
        game_.OP = state.problem.OP;
        game_.LAST_OP = state.problem.LAST_OP;
        game_.PREV_OP = state.problem.PREV_OP;
        answerShown_ = state.problem.answerShown;
        rt_.setText("TEXT5", answerShown_ ? game_.ANSWER_ORDER : SharedText());
    }
    game_.BOARD = state.BOARD;
    game_.MOVES = state.MOVES;
    game_.MOVE_ORDER = state.MOVE_ORDER;
    game_.BOARD_TEXT = state.BOARD_TEXT;
    for (std::size_t i = 0; i < state.historyRows.size(); ++i)
        rt_.setText(historyLabels[i], state.historyRows[i]);
    rt_.setText("TEXT17", state.countText);
    rt_.setText("TEXT4", game_.MOVE_ORDER);
}

void GameSession::showUndoState()
{
    rt_.enableMenuCommand(undoItem_, history_.canUndo());
    rt_.enableMenuCommand(redoItem_, history_.canRedo());
}

// Short, as a player's ear wants it; these texts show nowhere.
ComposedText GameSession::spokenBoard() const
{
    std::string digits;
    for (int i = 1; i <= 9; ++i)
        digits += char('0' + game_.BOARD(i));
    return ComposedText::shownAsIs(spacedDigits(digits));
}

ComposedText GameSession::spokenCount() const
{
    return composed(GameText::Count, {spokenNumber(game_.MOVES)}, int(game_.MOVES));
}

// The new board and the count after a move; the count and the solved message
// when the move solves the board.
ComposedText GameSession::moveNews() const
{
    if (game_.boardIsSolved())
        return solvedNews();
    return composed(GameText::TwoParts, {spokenBoard(), spokenCount()});
}

// The moves of a solve against the fewest that its problem needs; the count
// and the solved message alone for a problem that the solver cannot place.
ComposedText GameSession::solvedNews() const
{
    solver::Row problem{};
    for (int i = 1; i <= 9; ++i)
        problem[std::size_t(i - 1)] = game_.PROBLEM(i);
    const int shortest = solver::distance(problem);
    if (shortest < 0)
        return composed(GameText::CountSolved, {spokenCount()});
    const int moves = int(game_.MOVES);
    if (game_.MOVES == float(shortest))
        return composed(GameText::SolvedInShortest, {spokenNumber(game_.MOVES)}, moves);
    return composed(GameText::SolvedAgainstShortest, {spokenNumber(game_.MOVES), spokenNumber(float(shortest))}, moves);
}

ComposedText GameSession::problemNews(GameText lead) const { return composed(lead, {spokenBoard()}); }

ComposedText GameSession::answerNews() const
{
    // However long the problem's scramble, the ear gets its start.
    constexpr std::size_t spokenMoves = 40;
    const SharedText& answer = game_.ANSWER_ORDER;
    const std::size_t moves = answer.size();
    ComposedText length = composed(GameText::AnswerLength, {spokenNumber(float(moves))}, int(moves));
    if (moves == 0)
        return length;
    ComposedText start = ComposedText::shownAsIs(spacedDigits(answer.part(0, spokenMoves)));
    if (moves > spokenMoves)
        start = composed(GameText::FirstMoves, {std::move(start)}, int(spokenMoves));
    return composed(GameText::TwoParts, {std::move(length), std::move(start)});
}

}  // namespace minaris
