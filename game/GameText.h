#pragma once
// The texts that the game shows and says beside the module's labels: the game
// menu, its messages and the news for a screen reader. Each is known by an id
// and written once, in Japanese, marked for translation (GameText.cpp); what
// the game hands to the runtime is an id with its arguments, which the
// runtime may translate as it shows them.
#include <optional>
#include <vector>

#include "runtime/text/ComposedText.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

enum class GameText {
    // The game menu's commands.
    HintCommand,
    ShortestCommand,
    ReadBoardCommand,
    AnswerCommand,
    RetryCommand,
    UndoCommand,
    RedoCommand,
    ProblemOfDistanceCommand,
    CopyProblemCommand,
    PasteProblemCommand,
    RulesCommand,
    // The operation buttons, as the hint names them.
    ButtonF1,
    ButtonF2,
    ButtonF3,
    ButtonF4,
    ButtonF5,
    // The messages.
    AlreadySolved,
    Hint,
    Shortest,
    BoardRead,
    MoveOrder,
    NoMoveOrder,
    NotSolvedYet,
    Rules,
    // The news.
    Count,
    TwoParts,
    CountSolved,
    SolvedInShortest,
    SolvedAgainstShortest,
    Undone,
    Redone,
    NewProblem,
    FirstProblem,
    Retried,
    AnswerLength,
    FirstMoves,
    ProblemCopied,
    NoProblemPasted,
    UnreachablePasted,
    SolvedPasted,
};

TranslatableText pattern(GameText id);

// The text with its arguments in the pattern's order and, for a text with
// plural forms, the count that chooses the form.
ComposedText composed(GameText id, std::vector<ComposedText> arguments = {}, std::optional<int> count = {});

// The text as the program's own language shows it, in code page 932.
Text japaneseText(GameText id);

}  // namespace minaris
