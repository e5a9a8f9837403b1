// minaris-generation-count: the game's generation of a problem of a million
// passes, over the real runtime and main form, and the floor of the same
// number of draws, for the bench to count each one's instructions under
// callgrind (--toggle-collect on the function named).
#include <QApplication>

#include "bench/bare_generation.h"
#include "bench/generation_floor.h"
#include "game/GameSession.h"
#include "game/MainFormLoading.h"
#include "game/MainModule.h"
#include "runtime/FormsRuntime.h"
#include "runtime/qt/ExportedHandlers.h"
#include "runtime/qt/QtPlatform.h"

namespace minaris::bench {

constexpr std::int64_t passes = 1000000;

[[gnu::noinline]] void countedGeneration(MainModule& module) { module.GENERATE_PROBLEM(); }
[[gnu::noinline]] std::size_t countedFloor(std::int64_t draws) { return generationFloor(draws, passes).size(); }

}  // namespace minaris::bench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    minaris::Clock clock;
    minaris::RecordedMessages messages;
    minaris::ExportedHandlers handlers;
    minaris::FormsRuntime runtime{minaris::qtPlatform(), clock, messages, handlers};
    if (minaris::loadMainForm(runtime))
        return 1;
    minaris::MainModule module{runtime};
    module.startUp();
    module.SHUFFLES = float(minaris::bench::passes);
    // The window's first paint, which the first look at its messages would
    // otherwise bring into the count.
    QApplication::processEvents();
    minaris::bench::countedGeneration(module);
    const std::int64_t draws = minaris::bench::bareGeneration(minaris::bench::passes).draws;
    const std::size_t kept = minaris::bench::countedFloor(draws);
    return module.ANSWER_ORDER.size() == std::size_t(minaris::bench::passes) && kept == module.ANSWER_ORDER.size() ? 0
                                                                                                                    : 1;
}
