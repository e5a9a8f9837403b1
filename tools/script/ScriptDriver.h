#pragma once
// Runs a script's steps against the real program: each step is taken when the
// main program is back in its wait with nothing queued, and reaches the
// widgets as real mouse and key events.
#include <QString>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/FormsRuntime.h"
#include "runtime/MessageSink.h"
#include "tools/script/ScriptSteps.h"

namespace minaris::script {

class ScriptDriver {
public:
    // The clock is the system's until a clock step fixes the time.
    ScriptDriver(std::vector<Step> steps, Clock& clock, RecordedMessages& messages, std::FILE* output);

    // Applies the clock steps that stand before any other step.
    void applyLeadingClockSteps();
    // Runs the next step; at the end of the script, closes the main window.
    void runNextStep(FormsRuntime& runtime);
    // Messages recorded since the last dump, as one line of JSON.
    void reportUndumpedMessages();

private:
    void run(const Step& step, FormsRuntime& runtime);
    QWidget* widgetFor(const Step& step, const QString& name, FormsRuntime& runtime);
    void dump(FormsRuntime& runtime);
    [[noreturn]] void fail(const Step& step, const QString& problem);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    Clock& clock_;
    RecordedMessages& messages_;
    std::FILE* output_;
    std::size_t dumpedMessages_ = 0;
};

}  // namespace minaris::script
