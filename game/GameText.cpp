#include "game/GameText.h"

#include <array>
#include <cstddef>

namespace minaris {

namespace {

struct Row {
    GameText id;
    TranslatableText text;
};

// In the order of the ids, so that an id is its row's index. Numbers that
// the game writes as it writes its labels (" 6", "1E+06") come in as %1 with
// the count beside them for the plural form; the small ones as %n.
constexpr Row rows[] = {
    {GameText::HintCommand, MINARIS_TR("Minaris", "ヒント(&H)")},
    {GameText::ShortestCommand, MINARIS_TR("Minaris", "最短解答(&S)")},
    {GameText::ReadBoardCommand, MINARIS_TR("Minaris", "盤面を読む(&B)")},
    // The buttons 解答 and やり直し, as commands.
    {GameText::AnswerCommand, MINARIS_TR("Minaris", "解答(&A)")},
    {GameText::RetryCommand, MINARIS_TR("Minaris", "やり直し(&T)")},
    {GameText::UndoCommand, MINARIS_TR("Minaris", "元に戻す(&U)")},
    {GameText::RedoCommand, MINARIS_TR("Minaris", "再実行(&R)")},
    // A problem that this many moves solve, and no fewer. %1, not %n: the
    // menu's texts are found in the catalogue by their numbers written %1.
    {GameText::ProblemOfDistanceCommand, MINARIS_TR_N("Minaris", "最短 %1 手の問題")},
    {GameText::CopyProblemCommand, MINARIS_TR("Minaris", "問題をコピー(&C)")},
    {GameText::PasteProblemCommand, MINARIS_TR("Minaris", "問題を貼り付け(&V)")},
    {GameText::RulesCommand, MINARIS_TR("Minaris", "遊び方(&P)")},

    {GameText::ButtonF1, MINARIS_TR("Minaris", "Ｆ１")},
    {GameText::ButtonF2, MINARIS_TR("Minaris", "Ｆ２")},
    {GameText::ButtonF3, MINARIS_TR("Minaris", "Ｆ３")},
    {GameText::ButtonF4, MINARIS_TR("Minaris", "Ｆ４")},
    {GameText::ButtonF5, MINARIS_TR("Minaris", "Ｆ５")},

    {GameText::AlreadySolved, MINARIS_TR("Minaris", "揃っています")},
    // %1: the button of the first move.
    {GameText::Hint, MINARIS_TR_N("Minaris", "あと %n 手で揃います。次は %1")},
    // %1: the moves, as the buttons' digits, a blank between them so that a
    // screen reader says them one by one.
    {GameText::Shortest, MINARIS_TR_N("Minaris", "最短 %n 手: %1")},
    // One line: a screen reader reads a message box of several lines not at
    // all. %1 the board, %2 the count, %3 the order pressed, %4 solved or not.
    {GameText::BoardRead, MINARIS_TR("Minaris", "盤面 %1、%2、%3、%4")},
    {GameText::MoveOrder, MINARIS_TR("Minaris", "操作順序 %1")},
    {GameText::NoMoveOrder, MINARIS_TR("Minaris", "操作順序 なし")},
    {GameText::NotSolvedYet, MINARIS_TR("Minaris", "まだ揃っていません")},
    {GameText::Rules,
     MINARIS_TR("Minaris",
                "目的: 1 から 9 の数字の並びを 1 2 3 4 5 6 7 8 9 の順に戻します。\n"
                "\n"
                "操作: ボタンはそれぞれ四つの位置の並びを逆にします。\n"
                "Ｆ１: 位置 1 から 4\n"
                "Ｆ２: 位置 2 から 5\n"
                "Ｆ３: 位置 5 から 8\n"
                "Ｆ４: 位置 6 から 9\n"
                "Ｆ５: 位置 8、9、1、2 (列の端から先頭へ回ります)\n"
                "\n"
                "ボタン:\n"
                "問題作成: 右の欄の回数だけ操作して新しい問題を作ります。\n"
                "解答: 問題を解く操作を押す順に表示します。\n"
                "やり直し: 問題を作ったときの並びに戻し、手を消します。\n"
                "新しい問題もやり直しも、元に戻すで前の問題と手に戻せます。\n"
                "\n"
                "キー:\n"
                "F1 から F5、数字キー 1 から 5 (回数の欄の外で): Ｆ１ から Ｆ５\n"
                "Ctrl+N: 問題作成 (回数の欄では Return も)\n"
                "Ctrl+L: 回数の欄へ (回数を選んだ状態で)\n"
                "F7、F8: 解答、やり直し\n"
                "Ctrl+Z、Ctrl+Y: 元に戻す、再実行\n"
                "F10 または Ctrl+右クリック: ゲームメニュー\n"
                "Shift+F10 または右クリック: ウィンドウのメニュー (コピー)\n"
                "\n"
                "ゲームメニュー: ヒント、最短解答、盤面を読む (盤面、手数、操作順序を一行で)、解答、やり直し、"
                "元に戻す、再実行、"
                "最短 4 手の問題、最短 8 手の問題、最短 12 手の問題、最短 16 手の問題 (ちょうどその手数で揃う問題)、"
                "問題をコピー (問題の盤面を九つの数字でクリップボードへ)、"
                "問題を貼り付け (クリップボードの九つの数字か、Web 版の ?problem= 付きのリンクを問題に)、遊び方。")},

    // %1: the count as the count label writes it, without its blank.
    {GameText::Count, MINARIS_TR_N("Minaris", "変換回数 %1")},
    // Two pieces of news, one after the other.
    {GameText::TwoParts, MINARIS_TR("Minaris", "%1、%2")},
    // %1: the count.
    {GameText::CountSolved, MINARIS_TR("Minaris", "%1、正解です")},
    // A solve as the shortest solution of its problem has it. %1: the moves
    // made, as the count label writes them, without its blank; %2: the
    // shortest solution's length.
    {GameText::SolvedInShortest, MINARIS_TR_N("Minaris", "最短の %1 手で正解")},
    {GameText::SolvedAgainstShortest, MINARIS_TR_N("Minaris", "最短 %2 手のところ %1 手で正解")},
    // %1: the news of the move taken back or made again.
    {GameText::Undone, MINARIS_TR("Minaris", "元に戻す、%1")},
    {GameText::Redone, MINARIS_TR("Minaris", "再実行、%1")},
    // %1: the new board.
    {GameText::NewProblem, MINARIS_TR("Minaris", "新しい問題、%1")},
    // The first news of a game, to a player who cannot see the window: the
    // board, and the keys that read it out and open the game menu.
    {GameText::FirstProblem,
     MINARIS_TR("Minaris", "最初の問題、%1。F10 でゲームメニュー、F10 の後 B で盤面を読みます")},
    {GameText::Retried, MINARIS_TR("Minaris", "やり直し、%1")},
    // %1: the answer's length as the game writes a number, without its blank.
    {GameText::AnswerLength, MINARIS_TR_N("Minaris", "解答 %1 手")},
    // %1: the first moves of a long answer.
    {GameText::FirstMoves, MINARIS_TR_N("Minaris", "最初の %n 手 %1")},
    // %1: the board copied, its digits one by one.
    {GameText::ProblemCopied, MINARIS_TR("Minaris", "問題をコピーしました、%1")},
    // What the clipboard held when it gave no problem. One line each, for a
    // screen reader.
    {GameText::NoProblemPasted,
     MINARIS_TR("Minaris",
                "クリップボードに問題がありません。問題は 1 から 9 の数字を一つずつ並べた九つの数字 (218954367) か、Web 版の ?problem= 付きのリンクです")},
    {GameText::UnreachablePasted,
     MINARIS_TR("Minaris", "クリップボードの %1 は問題になりません。操作では作れない並びです")},
    {GameText::SolvedPasted, MINARIS_TR("Minaris", "クリップボードの %1 は揃った盤面で、問題になりません")},
};

constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].id != GameText(i))
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "a game text's row is at its id's index");
static_assert(std::size(rows) == std::size_t(GameText::SolvedPasted) + 1, "every game text has its row");

}  // namespace

TranslatableText pattern(GameText id) { return rows[std::size_t(id)].text; }

ComposedText composed(GameText id, std::vector<ComposedText> arguments, std::optional<int> count)
{
    ComposedText text;
    text.pattern = pattern(id);
    text.arguments = std::move(arguments);
    text.count = count;
    return text;
}

Text japaneseText(GameText id) { return japaneseText(composed(id)); }

}  // namespace minaris
