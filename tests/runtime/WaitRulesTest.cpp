// The wait's rules over a platform that is only a fake: what is queued runs
// first, one event a wait; the platform is waited on only when nothing is;
// with an idle hook it is never waited on; a closed main window ends the
// program at the wait.
#include <gtest/gtest.h>

#include "runtime/FormsRuntime.h"
#include "runtime/RuntimeError.h"
#include "tests/support/FakePlatform.h"

namespace minaris::test {
namespace {

std::vector<int>& ran()
{
    static std::vector<int> log;
    return log;
}

void first() { ran().push_back(1); }
void second() { ran().push_back(2); }

class WaitRules : public ::testing::Test {
protected:
    void SetUp() override { ran().clear(); }

    void queue(HandlerEntry handler) { runtime.queue().push({handler, "FE$TEST", {}}); }

    FakePlatform platform;
    Clock clock{"12:34:56"};
    RecordedMessages messages;
    HandlerTable handlers;
    FormsRuntime runtime{platform, clock, messages, handlers};
};

TEST_F(WaitRules, ThePlatformIsWaitedOnOnlyWhileNothingIsQueued)
{
    struct Row {
        const char* label;
        bool queuedBefore;
        int roundUntilAMessageQueues;
        int waits;
    };
    const Row rows[] = {
        {"something queued runs at once", true, 1, 0},
        {"the first message queues it", false, 1, 1},
        {"messages that queue nothing are waited past", false, 3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ran().clear();
        platform.waits = platform.pendingRounds = 0;
        platform.onMessages = [this, &row](int round) {
            if (round == row.roundUntilAMessageQueues)
                queue(second);
        };
        if (row.queuedBefore)
            queue(first);
        runtime.wait();
        EXPECT_EQ(ran(), std::vector<int>{row.queuedBefore ? 1 : 2});
        EXPECT_EQ(platform.waits, row.waits);
        EXPECT_EQ(platform.pendingRounds, 0);
        while (runtime.queue().pop()) { }
    }
}

TEST_F(WaitRules, OneEventRunsAWaitInTheOrderOfArrival)
{
    queue(second);
    queue(first);
    runtime.wait();
    EXPECT_EQ(ran(), std::vector<int>{2});
    runtime.wait();
    EXPECT_EQ(ran(), (std::vector<int>{2, 1}));
    EXPECT_EQ(platform.waits, 0);
}

TEST_F(WaitRules, WithAnIdleHookThePlatformIsNeverWaitedOn)
{
    // The hook runs once the pending messages are handled and the queue is
    // still empty; its second round queues what the wait then runs.
    int hooks = 0;
    runtime.setIdleHook([&] {
        if (++hooks == 2)
            queue(first);
    });
    runtime.wait();
    EXPECT_EQ(ran(), std::vector<int>{1});
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(platform.pendingRounds, 2) << "each hook follows a round of the platform's messages";
    EXPECT_EQ(platform.waits, 0);
}

TEST_F(WaitRules, AMainWindowClosedWhileWaitingEndsTheProgram)
{
    platform.onMessages = [this](int) { runtime.noteMainWindowClosed(); };
    queue(first);
    runtime.wait();
    int exitCode = -1;
    try {
        runtime.wait();
    } catch (const ProgramEnd& end) {
        exitCode = end.exitCode;
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(platform.waits, 1);
    EXPECT_EQ(ran(), std::vector<int>{1});
}

}  // namespace
}  // namespace minaris::test
