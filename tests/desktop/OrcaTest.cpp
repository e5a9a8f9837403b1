// One game played with the Orca screen reader on a desktop of its own (see
// with_orca.sh): the real game, keys and clicks given through the X server's
// XTest extension as a keyboard and a mouse give them (xdotool), and what Orca
// spoke read from speech-dispatcher's log, each text as it went to the
// synthesiser. The transcript of the game is printed as it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "tests/desktop/EndProcess.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto startLimit = 30s;
constexpr auto speechLimit = 10s;

// The texts that Orca sent to the synthesiser so far, in order, without the
// markup around them.
std::vector<std::string> spokenSoFar()
{
    std::vector<std::string> texts;
    const char* path = std::getenv("MINARIS_SPEECH_LOG");
    if (!path)
        return texts;
    std::ifstream log(path);
    const std::string marker = "Command sent to output module: |";
    static const std::regex tag("<[^>]*>");
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find(marker);
        if (at == std::string::npos)
            continue;
        std::string text = line.substr(at + marker.size());
        const auto end = text.rfind('|');
        if (end == std::string::npos || text.rfind("<speak>", 0) != 0)
            continue;
        text = std::regex_replace(text.substr(0, end), tag, "");
        for (const auto& [entity, character] :
             {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
            for (auto found = text.find(entity); found != std::string::npos; found = text.find(entity, found + 1))
                text.replace(found, std::string(entity).size(), character);
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        texts.push_back(text);
    }
    return texts;
}

// A program to its end, within a few seconds; its standard output.
std::string run(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(("timeout 10 " + command).c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), int(buffer.size()), pipe))
            output += buffer.data();
        pclose(pipe);
    }
    return output;
}

// The nine digits of a board as the game names them, one blank between.
using Board = std::string;

// The operations' runs of four positions, counting from 1.
Board operated(Board board, int operation)
{
    static const std::array<std::array<int, 4>, 5> runs = {
        {{1, 2, 3, 4}, {2, 3, 4, 5}, {5, 6, 7, 8}, {6, 7, 8, 9}, {8, 9, 1, 2}}};
    const auto& run = runs[std::size_t(operation - 1)];
    const Board before = board;
    for (int i = 0; i < 4; ++i)
        board[std::size_t(2 * (run[std::size_t(i)] - 1))] = before[std::size_t(2 * (run[std::size_t(3 - i)] - 1))];
    return board;
}

class Orca : public ::testing::Test {
protected:
    // The game's --language, and its window's title in it.
    virtual const char* language() const { return "ja"; }
    virtual std::string title() const { return "ミナリス"; }

    void SetUp() override
    {
        ASSERT_NE(std::getenv("MINARIS_SPEECH_LOG"), nullptr) << "not run by with_orca.sh";
        heardBefore_ = spokenSoFar().size();
        startGame();
        // Orca speaks the window as it takes the focus.
        const std::string frame = title() + " frame";
        ASSERT_TRUE(hear([&](const std::string& text) { return text.find(frame) != std::string::npos; }, startLimit))
            << "Orca did not speak the game's window";
        const std::string geometry = run("xdotool search --name '^" + title() + "$' getwindowgeometry --shell");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(geometry, found, std::regex("X=(-?[0-9]+)\nY=(-?[0-9]+)"))) << geometry;
        windowX_ = std::stoi(found[1]);
        windowY_ = std::stoi(found[2]);
    }

    void TearDown() override
    {
        if (pid_ > 0)
            minaris::test::endProcess(pid_);
    }

    // A key by its X name, and a click at a point of the window's client area.
    void press(const std::string& key)
    {
        action_ = "key " + key;
        mark_ = spokenSoFar().size();
        run("xdotool key " + key);
    }
    void clickAt(int x, int y, const std::string& what)
    {
        action_ = "click " + what;
        mark_ = spokenSoFar().size();
        run("xdotool mousemove " + std::to_string(windowX_ + x) + " " + std::to_string(windowY_ + y) + " click 1");
    }

    // Waits until Orca has spoken a text that fits, since the last action;
    // prints what it spoke meanwhile. The text, or nothing after the limit.
    std::optional<std::string> hear(const std::function<bool(const std::string&)>& fits,
                                    Clock::duration limit = speechLimit)
    {
        const auto end = Clock::now() + limit;
        for (;;) {
            const std::vector<std::string> texts = spokenSoFar();
            for (std::size_t i = std::max(mark_, heardBefore_); i < texts.size(); ++i) {
                if (fits(texts[i])) {
                    transcribe(texts, i + 1);
                    return texts[i];
                }
            }
            if (Clock::now() > end) {
                transcribe(texts, texts.size());
                return std::nullopt;
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    // What Orca spoke since the last action, once the speech has stopped for
    // a moment (or a few seconds have passed).
    std::vector<std::string> quietThenHeard()
    {
        std::size_t count = spokenSoFar().size();
        const auto end = Clock::now() + 5s;
        auto still = Clock::now();
        while (Clock::now() < end && Clock::now() - still < 1500ms) {
            std::this_thread::sleep_for(100ms);
            const std::size_t now = spokenSoFar().size();
            if (now != count) {
                count = now;
                still = Clock::now();
            }
        }
        const std::vector<std::string> texts = spokenSoFar();
        transcribe(texts, texts.size());
        return {texts.begin() + std::ptrdiff_t(std::max(mark_, heardBefore_)), texts.end()};
    }

    // The board and the count of a move's announcement.
    std::optional<std::pair<Board, int>> moveHeard()
    {
        static const std::regex move("notification ((?:[1-9] ){8}[1-9])、変換回数 ([0-9]+)\\.?");
        std::smatch found;
        const std::optional<std::string> text =
            hear([&](const std::string& t) { return std::regex_match(t, found, move); });
        if (!text)
            return std::nullopt;
        std::regex_match(*text, found, move);
        return std::pair{Board(found[1]), std::stoi(found[2])};
    }

private:
    void startGame()
    {
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
                environment.emplace_back(*e);
        }
        environment.emplace_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> envp;
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char languageOption[] = "--language";
        char* argv[] = {const_cast<char*>(MINARIS_PROGRAM), languageOption, const_cast<char*>(language()), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, MINARIS_PROGRAM, nullptr, nullptr, argv, envp.data()), 0);
    }

    void transcribe(const std::vector<std::string>& texts, std::size_t upTo)
    {
        for (std::size_t i = std::max({printed_, mark_, heardBefore_}); i < upTo; ++i) {
            std::printf("%-22s | %s\n", (i == std::max(mark_, heardBefore_) ? action_ : std::string()).c_str(),
                        texts[i].c_str());
            printed_ = i + 1;
        }
        std::fflush(stdout);
    }

    pid_t pid_ = 0;
    int windowX_ = 0, windowY_ = 0;
    std::size_t heardBefore_ = 0;  // spoken before the game started
    std::size_t mark_ = 0;         // spoken before the last action
    std::size_t printed_ = 0;
    std::string action_ = "(start)";
};

TEST_F(Orca, AGameIsHeardMoveByMove)
{
    // The first problem, once Orca has spoken the window, with the keys that
    // read the board and open the game menu.
    EXPECT_TRUE(hear(
        [](const std::string& t) {
            return std::regex_match(t, std::regex("notification 最初の問題、(?:[1-9] ){8}[1-9]。F10 .*B .*"));
        },
        startLimit))
        << "the first problem was not heard";
    // Ctrl+L: into the count box, which Orca names as the focus arrives. (By
    // a click Orca may take the box for the focus silently, from where the
    // pointer is, before the focus arrives.)
    quietThenHeard();
    press("ctrl+l");
    EXPECT_TRUE(hear([](const std::string& t) { return t.find("問題の手数 text") != std::string::npos; }))
        << "the count box was not named as the focus arrived";
    quietThenHeard();

    // Ctrl+N: a new problem, its board heard.
    press("ctrl+n");
    static const std::regex problem("notification 新しい問題、((?:[1-9] ){8}[1-9])\\.?");
    std::smatch found;
    const std::optional<std::string> made =
        hear([&](const std::string& t) { return std::regex_match(t, found, problem); });
    ASSERT_TRUE(made) << "no new problem heard";
    std::regex_match(*made, found, problem);
    Board board = found[1];

    // Keypad Enter is Orca's own (where am I): it names the count box, and the
    // game makes no problem (the button's description speaks of new problems,
    // so only the game's news counts).
    press("KP_Enter");
    const std::vector<std::string> whereAmI = quietThenHeard();
    for (const std::string& text : whereAmI)
        EXPECT_EQ(text.rfind("notification 新しい問題", 0), std::string::npos) << text;
    EXPECT_TRUE(std::any_of(whereAmI.begin(), whereAmI.end(), [](const std::string& t) {
        return t.find("問題の手数 text") != std::string::npos;
    })) << "where am I did not name the count box";

    // Moves: after each the new board and the count, from the F-keys and,
    // with the focus out of the count box, from the digit keys.
    int count = 0;
    auto move = [&](const std::string& key, int operation) {
        press(key);
        const auto heard = moveHeard();
        ASSERT_TRUE(heard) << "nothing heard of " << key;
        board = operated(board, operation);
        ++count;
        EXPECT_EQ(heard->first, board) << key;
        EXPECT_EQ(heard->second, count) << key;
    };
    ASSERT_NO_FATAL_FAILURE(move("F1", 1));
    clickAt(230, 20, "the title");
    quietThenHeard();
    ASSERT_NO_FATAL_FAILURE(move("2", 2));
    ASSERT_NO_FATAL_FAILURE(move("F3", 3));

    // F10: the game menu, its first item heard at once; S: the shortest
    // solution in a message box.
    press("F10");
    const std::vector<std::string> menu = quietThenHeard();
    const auto first = std::find_if(menu.begin(), menu.end(), [](const std::string& t) { return t != "F10"; });
    ASSERT_NE(first, menu.end()) << "nothing heard after F10";
    EXPECT_TRUE(*first == "ヒント(H)" || first->find("ミナリス") == 0) << *first;
    press("s");
    // Its digits a blank apart, each said as a digit.
    static const std::regex shortest("最短 ([0-9]+) 手: ([1-5]( [1-5])*)\\.?");
    const std::optional<std::string> solution =
        hear([&](const std::string& t) { return std::regex_match(t, found, shortest); });
    ASSERT_TRUE(solution) << "no shortest solution heard";
    std::regex_match(*solution, found, shortest);
    std::string moves = found[2];
    std::erase(moves, ' ');
    press("Return");
    quietThenHeard();

    // Its moves, as digit keys; the last one solves the board.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(move(std::string(1, moves[i]), moves[i] - '0'));
    press(std::string(1, moves.back()));
    // Solved, against the shortest from the problem.
    const std::string solved = " " + std::to_string(count + 1) + " 手で正解";
    EXPECT_TRUE(hear([&](const std::string& t) {
        return t.rfind("notification 最短", 0) == 0 && t.find(solved) != std::string::npos;
    })) << "the solving move was not heard as solved";

    // The whole board read out from the game menu, in one message box.
    press("F10");
    quietThenHeard();
    press("b");
    EXPECT_TRUE(hear([&](const std::string& t) { return t.find(solved) != std::string::npos; }))
        << "盤面を読む was not heard";
    quietThenHeard();
    press("Return");
    quietThenHeard();

    // The greyed 再実行 is among the items the arrows reach, said greyed:
    // ヒント, 最短解答, 盤面を読む, 解答, やり直し, 元に戻す, then it.
    press("F10");
    quietThenHeard();
    press("Down Down Down Down Down");
    quietThenHeard();
    press("Down");
    EXPECT_TRUE(hear([](const std::string& t) {
        return t.find("再実行") != std::string::npos && t.find("grayed") != std::string::npos;
    })) << "the greyed 再実行 was not heard";
    press("Escape");
    quietThenHeard();

    // The rules line by line: the down arrow reads the next one.
    press("F10");
    quietThenHeard();
    press("p");
    EXPECT_TRUE(hear([](const std::string& t) { return t.find("目的") != std::string::npos; })) << "no rules heard";
    quietThenHeard();
    press("Down");
    quietThenHeard();
    press("Down");
    EXPECT_TRUE(hear([](const std::string& t) { return t.rfind("操作:", 0) == 0; })) << "the rules' third line";
    press("Escape");
    quietThenHeard();
}

class OrcaInEnglish : public Orca {
protected:
    const char* language() const override { return "en"; }
    std::string title() const override { return "Minaris"; }
};

// The English game: the first puzzle, a move, the game menu with its greyed
// item, and the rules line by line.
TEST_F(OrcaInEnglish, AGameIsHeardInEnglish)
{
    static const std::regex first("notification First puzzle, ((?:[1-9] ){8}[1-9])\\. F10 .* B .*");
    std::smatch found;
    const std::optional<std::string> heard =
        hear([&](const std::string& t) { return std::regex_match(t, found, first); }, startLimit);
    ASSERT_TRUE(heard) << "the first puzzle was not heard";
    std::regex_match(*heard, found, first);
    const Board board = found[1];
    quietThenHeard();

    press("F1");
    const std::string moved = operated(board, 1) + ", 1 move";
    EXPECT_TRUE(hear([&](const std::string& t) { return t.find("notification " + moved) == 0; }))
        << "the move was not heard";

    // Down from the first item to Undo, then to the greyed Redo.
    press("F10");
    const std::vector<std::string> menu = quietThenHeard();
    EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const std::string& t) { return t.find("Hint") == 0; }));
    press("Down Down Down Down");
    quietThenHeard();
    press("Down");
    EXPECT_TRUE(hear([](const std::string& t) { return t.find("Undo") == 0 && t.find("grayed") == std::string::npos; }))
        << "Undo was not heard";
    press("Down");
    EXPECT_TRUE(hear([](const std::string& t) {
        return t.find("Redo") != std::string::npos && t.find("grayed") != std::string::npos;
    })) << "the greyed Redo was not heard";
    press("Escape");
    quietThenHeard();

    press("F10");
    quietThenHeard();
    press("p");
    EXPECT_TRUE(hear([](const std::string& t) { return t.find("Goal") != std::string::npos; })) << "no rules heard";
    quietThenHeard();
    press("Down");
    quietThenHeard();
    press("Down");
    EXPECT_TRUE(hear([](const std::string& t) { return t.rfind("Operations:", 0) == 0; })) << "the rules' third line";
    press("Return");
    quietThenHeard();
}

}  // namespace
