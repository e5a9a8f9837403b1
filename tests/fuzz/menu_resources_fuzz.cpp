// libFuzzer target: any bytes, cut into the three resources of a form's menu
// bar (MenuInput.h): the menu, its accelerators and its event bindings. Each is
// read by its reader; then the three, as resources of one name, are given to a
// form of a forms runtime of its own, which is shown and painted, has every
// command chosen from its menus and by its keys, runs the handlers that this
// queued and is torn down with its window.
//
// Beside what the sanitizers catch, two facts are checked: what a reader
// accepts, its writer writes so that it reads back the same; and the form gets
// its menu bar exactly when the menu resource reads.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStyleFactory>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "FuzzResources.h"
#include "MenuInput.h"
#include "forms/FormMenu.h"
#include "forms/MenuResource.h"
#include "runtime/Clock.h"
#include "runtime/CreateFlags.h"
#include "runtime/FormsRuntime.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/Resources.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/text/Cp932.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* resourceName = "FUZZED";

void handledNothing() { }

// Handlers under the names that the seeds bind, so that choosing a command
// reaches one.
const minaris::HandlerTable& handlerTable()
{
    static const minaris::HandlerTable table = [] {
        minaris::HandlerTable handlers;
        for (const minaris::forms::MenuBinding& binding : minaris::fuzz::fuzzMenuBindings())
            handlers.add(minaris::exportNameOf(binding.handlerName), handledNothing);
        return handlers;
    }();
    return table;
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "menu_resources_fuzz: %s\n", what);
    std::abort();
}

template <typename Read, typename Write>
void writesBackWhatItReads(std::span<const std::uint8_t> bytes, Read read, Write write, const char* otherwise)
{
    const auto items = read(bytes);
    if (!items)
        return;
    const Bytes written = write(*items);
    const auto again = read(written);
    if (!again || write(*again) != written)
        fault(otherwise);
}

minaris::Resource resource(const char* type, std::span<const std::uint8_t> bytes)
{
    return minaris::Resource{type, resourceName, 1041, bytes.data(), bytes.size()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // As the form reader's target: one headless application for the whole run,
    // set up as the program sets itself up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {*argc > 0 ? (*argv)[0] : const_cast<char*>("menu_resources_fuzz"), nullptr};
    static QApplication* application = new QApplication(qtArgc, qtArgv);
    (void)application;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    minaris::installFontSubstitutions();
    handlerTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace forms = minaris::forms;
    const minaris::fuzz::MenuInput parts = minaris::fuzz::splitMenuInput({data, size});
    writesBackWhatItReads(parts.menu, forms::readMenu, forms::writeMenu, "a menu read back differs");
    writesBackWhatItReads(parts.accelerators, forms::readAccelerators, forms::writeAccelerators,
                          "accelerators read back differ");
    writesBackWhatItReads(parts.bindings, forms::readMenuBindings, forms::writeMenuBindings,
                          "menu bindings read back differ");

    // An empty part stands for a resource that the program lacks.
    std::vector<minaris::Resource> table;
    if (!parts.menu.empty())
        table.push_back(resource("MENU", parts.menu));
    if (!parts.accelerators.empty())
        table.push_back(resource("ACCELERATORS", parts.accelerators));
    if (!parts.bindings.empty())
        table.push_back(resource("RCDATA", parts.bindings));
    const minaris::AddedResources added(table);

    minaris::Clock clock("12:34:56");
    minaris::RecordedMessages messages;
    auto runtime = std::make_unique<minaris::FormsRuntime>(minaris::qtPlatform(), clock, messages, handlerTable());
    minaris::Form& form = runtime->createForm(minaris::formFlag::plainWindow);
    const bool attached = forms::attachMenu(form, resourceName);
    if (attached != forms::readMenu(parts.menu).has_value())
        fault("the menu bar was attached though its menu does not read, or not though it does");

    // Shown and painted, then every command chosen from its menu and by its
    // key, and every menu opened.
    QWidget* window = widgetOf(form);
    window->show();
    QCoreApplication::processEvents();
    for (QMenu* menu : window->findChildren<QMenu*>())
        emit menu->aboutToShow();
    for (QAction* action : window->findChildren<QAction*>())
        action->trigger();
    // Each shortcut once, however many accelerators give it: a key that fires
    // again does nothing new, and firing every accelerator's keys would make a
    // legal table of many repeated keys cost their number times the items.
    std::unordered_set<minaris::Text> fired;
    for (const minaris::Accelerator& accelerator :
         forms::readAccelerators(parts.accelerators).value_or(std::vector<minaris::Accelerator>{})) {
        if (!fired.insert(accelerator.keys).second)
            continue;
        const QKeySequence keys(minaris::fromCp932(accelerator.keys));
        for (int i = 0; i < keys.count(); ++i) {
            QKeyEvent press(QEvent::KeyPress, keys[i].key(), keys[i].keyboardModifiers());
            QCoreApplication::sendEvent(window, &press);
        }
    }
    while (std::optional<minaris::QueuedEvent> event = runtime->queue().pop())
        event->handler();
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
