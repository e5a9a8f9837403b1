// minaris-bench: the game's speed and memory figures beside their targets.
// It drives the real program, widgets and all, on Qt's offscreen platform,
// and measures its yardsticks in the same run.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QGuiApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/bare_generation.h"
#include "bench/generation_floor.h"
#include "bench/hostile_records.h"
#include "bench/start_up.h"
#include "game/GameSession.h"
#include "game/MainFormLoading.h"
#include "game/MainModule.h"
#include "game/Solver.h"
#include "runtime/FormsRuntime.h"
#include "runtime/qt/ExportedHandlers.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/MultiLineEditBox.h"
#include "runtime/qt/drawing/Fonts.h"

namespace minaris::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

double secondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// Sorts its own copy, which must not be empty. Of 15 times it takes index 7, the eighth; an even
// number gives the upper of the middle two.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The game over the real runtime and the main form, started up.
struct Game {
    Game()
    {
        if (loadMainForm(runtime))
            std::fprintf(stderr, "the main form could not be read\n");
        module.startUp();
    }

    QWidget* widget(const char* name) { return widgetOf(*runtime.mainForm()->controls().find(name)); }
    void setCount(const char* count)
    {
        runtime.setText("EDIT1", count);
        module.mainLoopStep();
    }
    // A click as a person makes it, handled by the main loop, and the window
    // painted with what it changed.
    void press(const char* name, bool paint = true)
    {
        QTest::mouseClick(widget(name), Qt::LeftButton);
        module.mainLoopStep();
        if (paint)
            widgetOf(*runtime.mainForm())->repaint();
    }

    minaris::Clock clock;
    RecordedMessages messages;
    ExportedHandlers handlers;
    FormsRuntime runtime{qtPlatform(), clock, messages, handlers};
    MainModule module{runtime};
    GameSession session{module, runtime};
};

// The exit code is -1 when the pipe could not be made or the child did not exit normally, and 127
// when the program could not be executed. The time runs from before the fork until the child has
// been waited for.
struct ChildRun {
    int exitCode;
    long peakKilobytes;
    double seconds;
};

// Runs a program with the given standard input and arguments; its peak memory
// from wait4.
ChildRun runChild(const char* program, const std::string& input, const std::vector<std::string>& arguments = {})
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {-1, 0, 0};
    // A child's peak counts the pages it shares with this process between the
    // fork and the exec: what the sections before freed is given back first,
    // so that their games do not show up in the child's figure.
    malloc_trim(0);
    const auto start = Stopwatch::now();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[0], STDIN_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(program, argv.data());
        _exit(127);
    }
    close(pipeFds[0]);
    if (write(pipeFds[1], input.data(), input.size()) < 0)
        std::perror("write");
    close(pipeFds[1]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, secondsSince(start)};
}

// A figure beyond its target only shows OVER; the benchmark still exits with 0. Figures without a
// limit pass true or a check of the result itself.
void report(const char* what, double value, const char* unit, const char* target, bool within)
{
    std::printf("%-58s %12.3f %-6s %-16s %s\n", what, value, unit, target, within ? "ok" : "OVER");
}

// The instructions that callgrind counts in one function of a program (with
// all it calls), or -1 when valgrind cannot be run.
double callgrindInstructions(const char* program, const char* function)
{
    QTemporaryDir folder;
    const std::string out = folder.filePath(QStringLiteral("callgrind.out")).toStdString();
    const std::string outFile = "--callgrind-out-file=" + out;
    const std::string toggle = std::string("--toggle-collect=") + function;
    std::vector<const char*> argv{
        "valgrind", "--tool=callgrind", "--collect-atstart=no", outFile.c_str(), toggle.c_str(), program, nullptr};
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execvp(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    double instructions = -1;
    if (std::FILE* counts = std::fopen(out.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, counts)) {
            if (std::sscanf(line, "totals: %lf", &instructions) == 1)
                break;
        }
        std::fclose(counts);
    }
    return instructions;
}

// Also written out as text in the counts and scripts below. The two must agree, since the
// yardsticks take this number and the game takes the text.
constexpr std::int64_t largest = 16777215;

void largestCount()
{
    std::printf("\nThe largest count, %lld passes\n", static_cast<long long>(largest));
    std::vector<double> gameTimes, generationTimes, bareTimes, floorTimes;
    std::int64_t draws = 0;
    for (int run = 0; run < 7; ++run) {
        Game game;
        game.setCount("16777215");
        auto start = Stopwatch::now();
        game.press("BUTTON6");
        game.press("BUTTON7");
        gameTimes.push_back(secondsSince(start));

        // The generation by itself, as the main loop runs it for 問題作成.
        start = Stopwatch::now();
        game.module.GENERATE_PROBLEM();
        generationTimes.push_back(secondsSince(start));

        start = Stopwatch::now();
        const BareResult bare = bareGeneration(largest);
        bareTimes.push_back(secondsSince(start));
        if (bare.digits.size() != std::size_t(largest))
            std::printf("bare loop lost digits\n");
        draws = bare.draws;

        start = Stopwatch::now();
        const std::string floor = generationFloor(draws, largest);
        floorTimes.push_back(secondsSince(start));
        if (floor.size() != std::size_t(largest))
            std::printf("the floor lost digits\n");
    }
    // The least of the runs: the cost itself, with as little as can be of the
    // machine's other work, which the floor and the game meet alike.
    const auto least = [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); };
    const double gameSeconds = least(gameTimes);
    const double bareSeconds = least(bareTimes);
    const double floorSeconds = least(floorTimes);
    const double generationSeconds = least(generationTimes);
    report("press of 問題作成 to problem painted, plus 解答 to answer", gameSeconds, "s", "", true);
    report("bare loop doing the same work per pass", bareSeconds, "s", "", true);
    report("ratio", gameSeconds / bareSeconds, "x", "<= 1.5", gameSeconds / bareSeconds <= 1.5);
    const std::string floorLabel = "floor: " + std::to_string(draws) + " draws, a byte per kept one";
    report(floorLabel.c_str(), floorSeconds, "s", "", true);
    report("ratio to the floor", gameSeconds / floorSeconds, "x", "<= 1.5", gameSeconds / floorSeconds <= 1.5);
    report("the generation alone (GENERATE_PROBLEM)", generationSeconds, "s", "", true);
    report("its ratio to the floor", generationSeconds / floorSeconds, "x", "", true);

    // The same in instructions, which no other work on the machine changes:
    // a million passes of the game's generation, window checks and all,
    // against the floor's draws for as many passes.
    const double generation = callgrindInstructions(MINARIS_GENERATION_COUNT, "minaris::bench::countedGeneration*");
    const double floor = callgrindInstructions(MINARIS_GENERATION_COUNT, "minaris::bench::countedFloor*");
    if (generation < 0 || floor < 0) {
        std::printf("(no callgrind: valgrind could not be run, so the generation has its time alone)\n");
    } else {
        report("generation, instructions a pass, callgrind", generation / 1e6 /* a million passes */, "ins", "", true);
        report("floor, instructions a pass, callgrind", floor / 1e6, "ins", "", true);
        report("ratio in instructions", generation / floor, "x", "<= 1.5", generation / floor <= 1.5);
    }
}

// The fixed cost of a press is shared among the passes, so small counts can show large figures:
// 0.3 ms for 6 passes is 50,000 ns each. Whether the cost is linear is left to the reader; no
// limit is checked.
void costPerPass()
{
    std::printf("\nCost per pass of 問題作成, window painted\n");
    Game game;
    for (const char* count : {"6", "10000", "1000000", "16777215"}) {
        game.setCount(count);
        const auto start = Stopwatch::now();
        game.press("BUTTON6");
        const double seconds = secondsSince(start);
        const std::string label =
            std::string("count ") + count + " (whole press " + std::to_string(seconds * 1e3).substr(0, 7) + " ms)";
        report(label.c_str(), seconds / std::atof(count) * 1e9, "ns", "linear", true);
    }
}

void responsiveness()
{
    std::printf("\nWindow messages during the largest count\n");
    Game game;
    game.setCount("16777215");
    // The window painted before the press, as a player sees it before
    // pressing 問題作成: its first paint is not work of the press.
    QCoreApplication::processEvents();
    std::vector<Stopwatch::time_point> ticks;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ticks.push_back(Stopwatch::now()); });
    timer.start();
    const auto start = Stopwatch::now();
    QTest::mouseClick(game.widget("BUTTON6"), Qt::LeftButton);
    // Clicks made during the work: they queue and are handled afterwards.
    QTimer::singleShot(50, [&game] {
        QTest::mouseClick(game.widget("BUTTON1"), Qt::LeftButton);
        QTest::mouseClick(game.widget("BUTTON2"), Qt::LeftButton);
    });
    game.module.mainLoopStep();
    const auto end = Stopwatch::now();
    timer.stop();
    double longestGap = 0;
    auto previous = start;
    for (const auto& tick : ticks) {
        longestGap = std::max(longestGap, std::chrono::duration<double>(tick - previous).count());
        previous = tick;
    }
    longestGap = std::max(longestGap, std::chrono::duration<double>(end - previous).count());
    report("longest time without processing window messages", longestGap * 1e3, "ms", "<= 5", longestGap <= 0.005);
    const std::size_t queued = game.runtime.queue().size();
    report("clicks queued during the work (of 2)", double(queued), "", "2", queued == 2);

    Game closing;
    closing.setCount("16777215");
    Stopwatch::time_point closedAt;
    // Well before the work ends, which takes about a tenth of a second.
    QTimer::singleShot(30, [&closing, &closedAt] {
        closedAt = Stopwatch::now();
        widgetOf(*closing.runtime.mainForm())->close();
    });
    QTest::mouseClick(closing.widget("BUTTON6"), Qt::LeftButton);
    double endedAfter = -1;
    try {
        closing.module.mainLoopStep();
    } catch (const ProgramEnd&) {
        endedAfter = secondsSince(closedAt);
    }
    report("from closing the window during the work to the end", endedAfter, "s", "<= 0.2",
           endedAfter >= 0 && endedAfter <= 0.2);
}

void operationPress()
{
    std::printf("\nOperation buttons\n");
    Game game;
    const char* buttons[] = {"BUTTON1", "BUTTON2", "BUTTON3", "BUTTON4", "BUTTON5"};
    constexpr int presses = 2000;
    double slowest = 0;
    const auto start = Stopwatch::now();
    for (int i = 0; i < presses; ++i) {
        const auto one = Stopwatch::now();
        game.press(buttons[i % 5], false);
        slowest = std::max(slowest, secondsSince(one));
    }
    const double mean = secondsSince(start) / presses;
    report("click to labels updated, mean", mean * 1e3, "ms", "< 1", mean < 0.001);
    report("click to labels updated, slowest", slowest * 1e3, "ms", "", true);

    // The same with the window painted, early in a game and after a hundred
    // thousand presses: a move costs the same however many came before it.
    Game painted;
    constexpr int piled = 101000;
    constexpr int measured = 1000;
    // The window is painted into a picture of its own: the offscreen
    // platform shows no window, and a repaint of one not shown paints nothing.
    QWidget* window = widgetOf(*painted.runtime.mainForm());
    QImage picture(window->size(), QImage::Format_RGB32);
    const auto meanPress = [&](int count, bool paint) {
        const auto from = Stopwatch::now();
        for (int i = 0; i < count; ++i) {
            painted.press(buttons[i % 5], false);
            if (paint)
                window->render(&picture);
        }
        return secondsSince(from) / count;
    };
    const double early = meanPress(measured, true);
    meanPress(piled - 2 * measured, false);
    const double late = meanPress(measured, true);
    report("click to window painted, mean of the first 1,000", early * 1e3, "ms", "", true);
    report("the same, presses 100,001 to 101,000", late * 1e3, "ms", "", true);
    report("ratio", late / early, "x", "<= 1.2", late / early <= 1.2);

    // The order of operations drawn: as long as its label is wide, and
    // thousands of moves longer, which lay out no more of it.
    const auto meanPaint = [&](std::size_t moves) {
        Text order;
        for (std::size_t i = 0; i < moves; ++i)
            order += char('1' + i % 5);
        painted.runtime.setText("TEXT4", SharedText(std::move(order)));
        QWidget* label = painted.widget("TEXT4");
        QImage image(label->size(), QImage::Format_RGB32);
        constexpr int paints = 300;
        label->render(&image);
        const auto from = Stopwatch::now();
        for (int i = 0; i < paints; ++i)
            label->render(&image);
        return secondsSince(from) / paints;
    };
    const double lineLong = meanPaint(100);
    const double atBound = meanPaint(8192);
    const double longest = meanPaint(1000000);
    report("order of operations painted, 100 moves", lineLong * 1e3, "ms", "", true);
    report("the same, 8,192 moves", atBound * 1e3, "ms", "", true);
    report("the same, 1,000,000 moves", longest * 1e3, "ms", "", true);
    const double worst = std::max(atBound, longest) / lineLong;
    report("ratio, the longer to 100 moves", worst, "x", "<= 1.2", worst <= 1.2);
}

// Keys into a multi-line box near its bound, as a player types them: each
// key measures the room left.
void multiLineKeys()
{
    std::printf("\nKeys into a multi-line edit box of Japanese text\n");
    MultiLineEditBox::Behaviour behaviour;
    behaviour.scrollsDown = true;
    MultiLineEditBox box(nullptr, behaviour);
    box.resize(300, 200);
    box.show();
    const auto meanKey = [&](qsizetype characters, int keys) {
        box.setTextQuietly(QString(characters, QChar(0x3042)));
        box.moveCursor(QTextCursor::End);
        const auto from = Stopwatch::now();
        for (int i = 0; i < keys; ++i)
            QTest::keyClick(&box, Qt::Key_A, Qt::NoModifier);
        return secondsSince(from) / keys;
    };
    // 2,000 letters into 6,000 bytes, which all go in; 2,000 into a box
    // that is full, which are refused.
    const double taken = meanKey(3000, 2000);
    const double refused = meanKey(4096, 2000);
    const double empty = meanKey(0, 2000);
    report("a letter typed after 6,000 bytes, mean", taken * 1e6, "us", "", true);
    report("a letter refused by a full box, mean", refused * 1e6, "us", "", true);
    report("a letter typed into an empty box, mean", empty * 1e6, "us", "", true);
}

// The least of some runs of a child: its peak memory and time, each the least
// of the runs, so that the machine's other work counts as little as it can.
ChildRun leastOfRuns(const std::string& input, int runs)
{
    // The time starts high so that the first run replaces it. The memory starts at 0, which would
    // win every comparison, so run 0 sets it outright. Exit codes are joined by OR: 0, 1, 0 gives
    // 1, so one failed run shows.
    ChildRun least{0, 0, 1e9};
    for (int run = 0; run < runs; ++run) {
        const ChildRun one = runChild(MINARIS_SCRIPT, input);
        least.exitCode |= one.exitCode;
        least.peakKilobytes = run == 0 ? one.peakKilobytes : std::min(least.peakKilobytes, one.peakKilobytes);
        least.seconds = std::min(least.seconds, one.seconds);
    }
    return least;
}

void wholeRuns()
{
    std::printf("\nWhole runs\n");
    const std::string largestShown = "paste EDIT1 16777215\npress BUTTON6\npress BUTTON7\n";
    const ChildRun large = leastOfRuns(largestShown, 5);
    report("peak memory, making and showing the largest problem", double(large.peakKilobytes) / 1024.0, "MB", "<= 50",
           large.exitCode == 0 && large.peakKilobytes <= 50 * 1024);
    const ChildRun small = leastOfRuns("paste EDIT1 6\npress BUTTON6\npress BUTTON7\n", 5);
    const double aboveSmall = double(large.peakKilobytes - small.peakKilobytes) / 1024.0;
    report("its peak memory above a game of count 6", aboveSmall, "MB", "<= 8",
           small.exitCode == 0 && aboveSmall <= 8);
    const ChildRun dumped = leastOfRuns(largestShown + "dump\n", 5);
    const double dumpMegabytes = double(dumped.peakKilobytes - large.peakKilobytes) / 1024.0;
    report("the same with a dump of it: peak memory more", dumpMegabytes, "MB", "<= 24",
           dumped.exitCode == 0 && dumpMegabytes <= 24);
    report("the same with a dump of it: time over the run without", dumped.seconds / large.seconds, "x", "<= 1.5",
           dumped.seconds / large.seconds <= 1.5);

    std::vector<double> game, bare;
    for (int run = 0; run < 15; ++run) {
        game.push_back(runChild(MINARIS_SCRIPT, "").seconds);
        bare.push_back(runChild(MINARIS_BARE_WINDOW, "").seconds);
    }
    const double ratio = median(game) / median(bare);
    report("start-up to the first problem shown, and closing", median(game) * 1e3, "ms", "", true);
    report("bare Qt window with 22 widgets", median(bare) * 1e3, "ms", "", true);
    report("ratio", ratio, "x", "<= 1.1", ratio <= 1.1);
}

// The real game's start-up, beside the bare window with the same widgets and
// beside a peer, sgt-twiddle of Simon Tatham's puzzles (Debian's
// sgt-puzzles): the instructions to the first paint offscreen, and the time
// to the mapped window on a virtual X server in paired runs.
void startUp()
{
    std::printf("\nStart-up of minaris itself\n");
    const double game = instructionsToIdle(MINARIS_GAME);
    const double bare = instructionsToIdle(MINARIS_BARE_WINDOW);
    if (game < 0 || bare < 0) {
        std::printf("(no callgrind: valgrind could not be run)\n");
    } else {
        report("minaris to its first paint, offscreen, callgrind", game / 1e6, "M ins", "", true);
        report("bare Qt window with 22 widgets, the same", bare / 1e6, "M ins", "", true);
        report("ratio", game / bare, "x", "<= 1.05", game / bare <= 1.05);
    }
    // What the game loads that the bare window does not: each library is
    // loaded when it is first needed, and only what the first paint needs
    // (the code page's converters) is loaded by then.
    const std::set<std::string> gameLibraries = librariesToIdle(MINARIS_GAME);
    const std::set<std::string> bareLibraries = librariesToIdle(MINARIS_BARE_WINDOW);
    std::string beyond;
    int beyondCount = 0;
    for (const std::string& library : gameLibraries) {
        if (!bareLibraries.count(library)) {
            beyond += (beyond.empty() ? "" : ", ") + library;
            ++beyondCount;
        }
    }
    if (gameLibraries.empty() || bareLibraries.empty()) {
        std::printf("(the dynamic linker told no libraries)\n");
    } else {
        report("libraries beyond the bare window's, to the first paint", beyondCount, "", "", true);
        std::printf("    %s\n", beyond.c_str());
    }
    std::string peer = "/usr/games/sgt-twiddle";
    if (access(peer.c_str(), X_OK) != 0)
        peer.clear();
    std::vector<std::string> programs{MINARIS_GAME, MINARIS_BARE_WINDOW};
    if (!peer.empty())
        programs.push_back(peer);
    const std::vector<double> mapped = secondsToMappedWindow(programs, 15);
    if (mapped.size() != programs.size() || std::find(mapped.begin(), mapped.end(), -1.0) != mapped.end()) {
        std::printf("(no virtual X server, or a window never mapped)\n");
        return;
    }
    report("minaris to its mapped window on Xvfb, median of 15", mapped[0] * 1e3, "ms", "", true);
    report("bare Qt window, the same", mapped[1] * 1e3, "ms", "", true);
    report("ratio", mapped[0] / mapped[1], "x", "<= 1.05", mapped[0] / mapped[1] <= 1.05);
    if (peer.empty()) {
        std::printf("(no sgt-twiddle: tools/setup.sh installs sgt-puzzles)\n");
        return;
    }
    report("sgt-twiddle, the same", mapped[2] * 1e3, "ms", "", true);
    report("minaris over sgt-twiddle", mapped[0] / mapped[2], "x", "<= 0.8", mapped[0] / mapped[2] <= 0.8);
}

// The resident memory of this process, counted page by page: the kernel's
// running count, which statm gives, may lag by a few pages per processor.
double residentKilobytes()
{
    // The first line of the file names an address range, so lines are tried until one gives a
    // number after Rss. The result is 0 when the file cannot be opened.
    double kilobytes = 0;
    if (std::FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, rollup)) {
            if (std::sscanf(line, "Rss: %lf kB", &kilobytes) == 1)
                break;
        }
        std::fclose(rollup);
    }
    return kilobytes;
}

// The least time of some calls of a function, in seconds: the cost of one call
// without the machine's interruptions.
template <typename Call>
double leastTime(Call call, int calls)
{
    double least = 1e9;
    for (int i = 0; i < calls; ++i) {
        const auto start = Stopwatch::now();
        call();
        least = std::min(least, secondsSince(start));
    }
    return least;
}

void solver()
{
    std::printf("\nSolver\n");
    std::vector<double> builds;
    for (int run = 0; run < 15; ++run) {
        const auto start = Stopwatch::now();
        const auto table = std::make_unique<solver::DistanceTable>();
        builds.push_back(secondsSince(start));
        if (table->counts()[solver::farthest] != 12)
            std::printf("the table lost boards\n");
    }
    const double build = median(builds);
    report("distance table built, median of 15", build * 1e3, "ms", "< 20", build < 0.020);
    // What the search costs in memory: the pages it touches, counted on
    // memory of its own so that nothing freed before hides any of them, once
    // the searches above have brought its code in.
    void* memory =
        mmap(nullptr, sizeof(solver::DistanceTable), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    residentKilobytes();  // brings in what reading the count needs
    const double before = residentKilobytes();
    auto* placed = new (memory) solver::DistanceTable;
    const double grown = residentKilobytes() - before;
    placed->~DistanceTable();
    munmap(memory, sizeof(solver::DistanceTable));

    report("memory the search touched, table included", grown, "KB", "< 256", grown < 256);
    report("the table's own size", double(sizeof(solver::DistanceTable)) / 1024.0, "KB", "< 256",
           sizeof(solver::DistanceTable) < 256 * 1024);

    // The table is built in: the first call costs what every later one does.
    auto start = Stopwatch::now();
    const int firstHint = solver::hint({4, 3, 2, 1, 5, 6, 7, 8, 9});
    report("first hint of a run", secondsSince(start) * 1e3, "ms", "", firstHint == 1);
    // The same in instructions, which no other work on the machine changes:
    // the game's hint (the whole shortest solution) of a board 16 moves away,
    // the first and a later time in a fresh process.
    const double firstCount = callgrindInstructions(MINARIS_FIRST_HINT, "minaris::bench::firstHint*");
    const double laterCount = callgrindInstructions(MINARIS_FIRST_HINT, "minaris::bench::laterHint*");
    if (firstCount < 0 || laterCount < 0) {
        std::printf("(no callgrind: valgrind could not be run, so the first hint has its time alone)\n");
    } else {
        report("first hint of a process, 16 moves away, callgrind", firstCount / 1e6, "M ins", "<= 5",
               firstCount <= 5e6);
        report("a later hint of the same process, callgrind", laterCount / 1e6, "M ins", "", true);
    }

    std::vector<solver::Row> boards, farthest;
    solver::Row row = solver::solvedRow;
    do {
        if (solver::check(row) == solver::Fault::None) {
            boards.push_back(row);
            if (solver::distance(row) == solver::farthest)
                farthest.push_back(row);
        }
    } while (std::next_permutation(row.begin(), row.end()));

    std::size_t moves = 0;
    start = Stopwatch::now();
    for (const solver::Row& board : boards)
        moves += std::size_t(solver::hint(board));
    const double meanHint = secondsSince(start) / double(boards.size());
    start = Stopwatch::now();
    for (const solver::Row& board : boards)
        moves += solver::shortestSolution(board).moves.size();
    const double meanSolution = secondsSince(start) / double(boards.size());
    // The boards 16 moves away take the longest walk.
    double slowestHint = 0, slowestSolution = 0;
    for (const solver::Row& board : farthest) {
        slowestHint = std::max(slowestHint, leastTime([&] { moves += std::size_t(solver::hint(board)); }, 200));
        slowestSolution =
            std::max(slowestSolution, leastTime([&] { moves += solver::shortestSolution(board).moves.size(); }, 200));
    }
    if (moves == 0)
        std::printf("no moves found\n");
    const std::string every = "of the " + std::to_string(boards.size()) + " boards";
    report(("hint, mean " + every).c_str(), meanHint * 1e6, "us", "< 100", meanHint < 1e-4);
    report("hint, slowest of the 12 boards 16 moves away", slowestHint * 1e6, "us", "< 100", slowestHint < 1e-4);
    report(("shortest solution, mean " + every).c_str(), meanSolution * 1e6, "us", "< 100", meanSolution < 1e-4);
    report("shortest solution, slowest of the 12 boards 16 moves away", slowestSolution * 1e6, "us", "< 100",
           slowestSolution < 1e-4);

    // minaris-solve as a whole process: one board, and 2000 boards on its
    // standard input, each a scramble of random operations.
    std::vector<double> one;
    for (int run = 0; run < 15; ++run)
        one.push_back(runChild(MINARIS_SOLVE, "", {"218954367"}).seconds);
    std::mt19937 random(2000);
    std::string lines;
    for (int board = 0; board < 2000; ++board) {
        solver::Row row = solver::solvedRow;
        for (int move = 0; move < 30; ++move)
            row = solver::applied(row, int(random() % 5) + 1);
        for (int digit : row)
            lines += char('0' + digit);
        lines += '\n';
    }
    std::vector<double> many;
    int manyExit = 0;
    for (int run = 0; run < 5; ++run) {
        const ChildRun batch = runChild(MINARIS_SOLVE, lines, {"-"});
        manyExit |= batch.exitCode;
        many.push_back(batch.seconds);
    }
    report("minaris-solve, one board, the whole process, median of 15", median(one) * 1e3, "ms", "<= 10",
           median(one) <= 0.010);
    report("minaris-solve, 2000 boards on standard input, median of 5", median(many), "s", "<= 0.2",
           manyExit == 0 && median(many) <= 0.2);
}

void hostileRecordRuns()
{
    std::printf("\nHostile records: read, dump, shot, resize to 32767 x 32767, shot, dump\n");
    QFile findFile(QStringLiteral(MINARIS_SOURCE_DIR "/tests/fuzz/crashes/form-scale-mode-1-bounds-32767-window"));
    const QByteArray find = findFile.open(QIODevice::ReadOnly) ? findFile.readAll() : QByteArray();
    QTemporaryDir folder;
    const std::string shot = folder.filePath(QStringLiteral("shot.png")).toStdString();
    const std::string script = "dump\nshot " + shot + "\nresize 32767 32767\nshot " + shot + "\ndump\n";
    double slowest = 0;
    long largestKilobytes = 0;
    bool allEnded = true;
    for (const HostileRecord& record : hostileRecords(std::vector<std::uint8_t>(find.begin(), find.end()))) {
        const QString path = folder.filePath(QStringLiteral("record"));
        {
            const std::vector<std::uint8_t> bytes = record.bytes();
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
                std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        }
        const ChildRun run = runChild(MINARIS_SCRIPT, script, {"--form", path.toStdString()});
        // The game's exit code: 0 when its window came up, 1 after a message
        // box (a record refused, or one without the game's controls).
        const bool ended = run.exitCode == 0 || run.exitCode == 1;
        allEnded = allEnded && ended;
        slowest = std::max(slowest, run.seconds);
        largestKilobytes = std::max(largestKilobytes, run.peakKilobytes);
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, "%.2f s", run.seconds);
        const std::string label = record.label + " (exit " + std::to_string(run.exitCode) + ", " + seconds + ")";
        report(label.c_str(), double(run.peakKilobytes) / 1024.0, "MB", "", ended);
    }
    report("slowest of them", slowest, "s", "<= 3", allEnded && slowest <= 3);
    // The driver's type of 10 MB into the count box, which takes digits up to
    // its length.
    const std::string digits = "type EDIT1 " + std::string(10'000'000, '7') + "\ndump\n";
    const ChildRun countBox = runChild(MINARIS_SCRIPT, digits);
    report("type of 10 MB into the count box", countBox.seconds, "s", "<= 3",
           countBox.exitCode == 0 && countBox.seconds <= 3);
    // And of 10 MB into a multi-line box that scrolls down, which keeps as
    // much as an edit box's caption.
    {
        const QString path = folder.filePath(QStringLiteral("area"));
        const std::vector<std::uint8_t> bytes = scrollingAreaRecord();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        file.close();
        const std::string letters = "type AREA " + std::string(10'000'000, 'x') + "\ndump\n";
        const ChildRun area = runChild(MINARIS_SCRIPT, letters, {"--form", path.toStdString()});
        report("type of 10 MB into a box that scrolls down", area.seconds, "s", "<= 3",
               area.exitCode == 0 && area.seconds <= 3);
        report("  its peak memory", double(area.peakKilobytes) / 1024.0, "MB", "<= 512",
               area.exitCode == 0 && area.peakKilobytes <= 512 * 1024);
    }
    // A menu of 13,106 commands, its last one's key pressed 10,000 times.
    const double menuKeys = menuKeySeconds(13106, 10000);
    report("10000 presses of a key of a menu of 13106 commands", menuKeys, "s", "<= 3",
           menuKeys >= 0 && menuKeys <= 3);
    report("largest peak memory of them", double(largestKilobytes) / 1024.0, "MB", "<= 512",
           allEnded && largestKilobytes <= 512 * 1024);
}

}  // namespace
}  // namespace minaris::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    minaris::installFontSubstitutions();
    // Sections named on the command line run alone; without names, all run.
    const struct {
        const char* name;
        void (*run)();
    } sections[] = {
        {"largest", minaris::bench::largestCount},
        {"passes", minaris::bench::costPerPass},
        {"messages", minaris::bench::responsiveness},
        {"buttons", minaris::bench::operationPress},
        {"editkeys", minaris::bench::multiLineKeys},
        {"runs", minaris::bench::wholeRuns},
        {"startup", minaris::bench::startUp},
        {"solver", minaris::bench::solver},
        {"hostile", minaris::bench::hostileRecordRuns},
    };
    const QStringList names = application.arguments().mid(1);
    std::printf("%-58s %12s %-6s %-16s\n", "figure", "value", "unit", "target");
    for (const auto& section : sections) {
        if (names.isEmpty() || names.contains(QLatin1String(section.name)))
            section.run();
    }
    return 0;
}
