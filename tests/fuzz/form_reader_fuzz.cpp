// libFuzzer target: any bytes, read as a form description into a forms runtime
// of their own, whose window is then painted once, and which is torn down with
// every window it made.
//
// Whatever the bytes, the reader must stop at the first faulty item without
// reading past the record, and what it built must be safe to destroy; the
// sanitizers in this build catch the rest. A few facts of the result are
// checked as well, since a reader that "succeeds" on the wrong bytes is a fault
// too.
#include <QApplication>
#include <QStyleFactory>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzResources.h"
#include "forms/FormReader.h"
#include "forms/RecordFormat.h"
#include "runtime/Clock.h"
#include "runtime/FormsRuntime.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/drawing/Fonts.h"

namespace {

void handledNothing() { }

// Handlers under the usual names of the main form's objects and of the objects
// that the seeds name (OBJECT and the kind's number), so that event binding and
// raising are reached: the reader raises a form's start event when it is named.
const minaris::HandlerTable& handlerTable()
{
    static const minaris::HandlerTable table = [] {
        std::vector<std::string> objects = {"MAINFORM", "FORM1", "EDIT1"};
        for (int n = 1; n <= 18; ++n) {
            objects.push_back("BUTTON" + std::to_string(n));
            objects.push_back("TEXT" + std::to_string(n));
            objects.push_back("OBJECT" + std::to_string(n));
        }
        minaris::HandlerTable handlers;
        for (const std::string& object : objects) {
            for (int kind = 0; kind < minaris::eventKindCount; ++kind)
                handlers.add(
                    minaris::exportNameOf(object + std::string(minaris::eventSuffix(minaris::EventKind(kind)))),
                    handledNothing);
        }
        return handlers;
    }();
    return table;
}

[[noreturn]] void fault(const char* what, std::size_t size, std::size_t endOffset)
{
    std::fprintf(stderr, "form_reader_fuzz: %s (record of %zu bytes, reading ended at %zu)\n", what, size, endOffset);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // One application for the whole run, headless. It is given its own
    // arguments, since libFuzzer's flags are none of Qt's business, and is never
    // destroyed: the process ends with it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {*argc > 0 ? (*argv)[0] : const_cast<char*>("form_reader_fuzz"), nullptr};
    static QApplication* application = new QApplication(qtArgc, qtArgv);
    (void)application;
    // As the program sets itself up before it reads its main form.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    minaris::installFontSubstitutions();
    minaris::fuzz::addFuzzResources();
    handlerTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> record(data, size);
    minaris::Clock clock("12:34:56");
    minaris::RecordedMessages messages;
    auto runtime = std::make_unique<minaris::FormsRuntime>(minaris::qtPlatform(), clock, messages, handlerTable());

    const minaris::forms::ReadResult result = minaris::forms::readFormDescription(record, *runtime);

    // Reading starts after the header and never goes past the record's end.
    const std::size_t farthest = size > minaris::forms::headerSize ? size : minaris::forms::headerSize;
    if (result.endOffset < minaris::forms::headerSize || result.endOffset > farthest)
        fault("reading ended outside the record", size, result.endOffset);
    if (!result.failure) {
        // A sound record has a main window, and its top-level block was closed
        // by an END (the int16 2) just before where reading ended.
        if (!runtime->mainForm())
            fault("a record read without a failure built no main form", size, result.endOffset);
        if (result.endOffset < minaris::forms::headerSize + 2 || result.endOffset > size ||
            data[result.endOffset - 2] != 2 || data[result.endOffset - 1] != 0)
            fault("a record read without a failure does not end with END", size, result.endOffset);
    }

    // One round of window messages, as the program has after reading: the
    // shown window is painted as the record left it, and Qt's own deferred
    // work (deletions, cache trimming) is done, so memory stays level from one
    // input to the next. Then the events that reading raised are taken as the
    // main program's wait would take them, and the runtime goes, and its
    // windows with it.
    QCoreApplication::processEvents();
    while (std::optional<minaris::QueuedEvent> event = runtime->queue().pop())
        event->handler();
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
