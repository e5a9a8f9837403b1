#pragma once
// Runs a script's steps against the real program: each step is taken when the
// main program is back in its wait with nothing queued (the runtime's idle
// hook), and reaches the window through the platform's ScriptTarget. What a
// step prints is written here, the same on every platform.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/FormsRuntime.h"
#include "runtime/MessageSink.h"
#include "tools/script/ScriptSteps.h"
#include "tools/script/ScriptTarget.h"

namespace minaris::script {

// Where the driver's lines go, a piece at a time: each line ends with "\n"
// in the piece that ends it. A dump can be tens of megabytes long, and is
// handed on in pieces rather than held whole.
using OutputSink = std::function<void(std::string_view)>;

class ScriptDriver {
public:
    // The clock is the system's until a clock step fixes the time. A step
    // that cannot be taken is reported to `failures` ("line N: ...", no
    // "\n") and ends the program with code 2.
    ScriptDriver(std::vector<Step> steps, Clock& clock, RecordedMessages& messages, OutputSink output,
                 std::function<void(std::string_view)> failures);

    // Applies the clock steps that stand before any other step.
    void applyLeadingClockSteps();
    // Runs the next step; at the end of the script, closes the main window.
    void runNextStep(FormsRuntime& runtime, ScriptTarget& target);
    // Messages recorded since the last dump, as one line of JSON.
    void reportUndumpedMessages();

private:
    void run(const Step& step, FormsRuntime& runtime, ScriptTarget& target);
    Control& controlFor(const Step& step, const std::string& name, FormsRuntime& runtime);
    Form& windowFor(const Step& step, FormsRuntime& runtime);
    void dump(FormsRuntime& runtime);
    void printLine(const JsonValue& line);
    [[noreturn]] void fail(const Step& step, const std::string& problem);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    Clock& clock_;
    RecordedMessages& messages_;
    OutputSink output_;
    std::function<void(std::string_view)> failures_;
    std::size_t dumpedMessages_ = 0;
};

}  // namespace minaris::script
