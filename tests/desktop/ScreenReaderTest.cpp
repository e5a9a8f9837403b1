// The game as a screen reader meets it: the real program on a desktop with the
// accessibility bus (see on_desktop.sh), read and worked through AT-SPI, the
// desktop's accessibility interface, by the library that screen readers use.
#include <gtest/gtest.h>

#include <algorithm>
#include <atspi/atspi.h>
#include <chrono>
#include <functional>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "tests/desktop/EndProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Every wait of the test has its limit: a bus or a program that never
// answers fails the test instead of hanging it.
constexpr auto startLimit = 30s;
constexpr auto eventLimit = 10s;

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using Ref = std::unique_ptr<T, Unref>;
using Node = Ref<AtspiAccessible>;

std::string taken(gchar* text)
{
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

std::string errorText(GError* error)
{
    std::string text = error ? error->message : "";
    g_clear_error(&error);
    return text;
}

// Fresh from the program each time, not from libatspi's cache.
std::string nameOf(AtspiAccessible* node)
{
    atspi_accessible_clear_cache(node);
    return taken(atspi_accessible_get_name(node, nullptr));
}

AtspiRole roleOf(AtspiAccessible* node) { return atspi_accessible_get_role(node, nullptr); }

std::vector<Node> childrenOf(AtspiAccessible* node)
{
    atspi_accessible_clear_cache(node);
    std::vector<Node> children;
    const gint count = atspi_accessible_get_child_count(node, nullptr);
    for (gint i = 0; i < count; ++i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr))
            children.emplace_back(child);
    }
    return children;
}

std::string textOf(AtspiAccessible* node)
{
    Ref<AtspiText> text(atspi_accessible_get_text_iface(node));
    if (!text)
        return "(no text)";
    const gint count = atspi_text_get_character_count(text.get(), nullptr);
    return taken(atspi_text_get_text(text.get(), 0, count, nullptr));
}

bool hasState(AtspiAccessible* node, AtspiStateType state)
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(node));
    return states && atspi_state_set_contains(states.get(), state);
}

// Turns the main loop, through which libatspi delivers events, until the
// condition holds or the limit passes.
bool turnUntil(const std::function<bool()>& condition, Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        while (g_main_context_iteration(nullptr, FALSE)) { }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

bool holds(const std::vector<std::string>& names, const std::string& part)
{
    for (const std::string& name : names) {
        if (name.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// What a screen reader hears of: a changed name, the focus arriving, or
// something shown.
struct Heard {
    std::string type;
    Node source;
};

const char* const heardEvents[] = {"object:property-change:accessible-name", "object:state-changed:focused",
                                   "object:state-changed:showing"};

// The real program, started with accessibility on and seen on the bus, and
// ended with the test.
class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_LE(atspi_init(), 1) << "no accessibility bus";
        // Listening before the program starts: it learns at start-up which
        // events have listeners, and sends only those.
        listener_.reset(atspi_event_listener_new(&ScreenReader::note, this, nullptr));
        for (const char* type : heardEvents) {
            GError* error = nullptr;
            ASSERT_TRUE(atspi_event_listener_register(listener_.get(), type, &error)) << errorText(error);
        }
        ASSERT_NO_FATAL_FAILURE(startGame());
        ASSERT_NO_FATAL_FAILURE(findWindow());
    }

    void TearDown() override
    {
        for (const char* type : heardEvents) {
            if (listener_)
                atspi_event_listener_deregister(listener_.get(), type, nullptr);
        }
        window_.reset();
        stopGame();
    }

    // The window's 22 controls in the order of the form, once the first
    // problem is on the board.
    std::vector<Node> controls() { return childrenOf(window_.get()); }

    // A click at the middle of a control, and keys by their X key symbols,
    // through the X server as a person's mouse and keyboard give them.
    void click(AtspiAccessible* control)
    {
        Ref<AtspiComponent> component(atspi_accessible_get_component_iface(control));
        ASSERT_TRUE(component);
        AtspiRect* r = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, nullptr);
        ASSERT_NE(r, nullptr);
        const glong x = r->x + r->width / 2, y = r->y + r->height / 2;
        g_free(r);
        GError* error = nullptr;
        ASSERT_TRUE(atspi_generate_mouse_event(x, y, "b1c", &error)) << errorText(error);
    }

    void key(glong keySymbol)
    {
        GError* error = nullptr;
        ASSERT_TRUE(atspi_generate_keyboard_event(keySymbol, nullptr, ATSPI_KEY_SYM, &error)) << errorText(error);
    }

    std::string windowName() { return nameOf(window_.get()); }

    // The sources of the events heard so far of one type. Asking them anything
    // lets more events in, so they are taken out of the list first.
    std::vector<AtspiAccessible*> heardFrom(const char* type) const
    {
        std::vector<AtspiAccessible*> sources;
        for (const Heard& h : heard) {
            if (h.type == type)
                sources.push_back(h.source.get());
        }
        return sources;
    }

    // Whether a label announced a change of its name, to this one.
    bool announced(const std::string& name) const
    {
        for (AtspiAccessible* source : heardFrom(heardEvents[0])) {
            if (roleOf(source) == ATSPI_ROLE_LABEL && nameOf(source) == name)
                return true;
        }
        return false;
    }

    // The names of the notifications shown so far, in order.
    std::vector<std::string> notifications() const
    {
        std::vector<std::string> names;
        for (AtspiAccessible* source : heardFrom(heardEvents[2])) {
            if (roleOf(source) == ATSPI_ROLE_NOTIFICATION)
                names.push_back(nameOf(source));
        }
        return names;
    }

    // The items of the menu whose item took the focus last; none when no menu
    // item has.
    std::vector<std::string> focusedMenu() const
    {
        std::vector<std::string> items;
        for (AtspiAccessible* source : heardFrom(heardEvents[1])) {
            if (roleOf(source) != ATSPI_ROLE_MENU_ITEM)
                continue;
            items.clear();
            Node menu(atspi_accessible_get_parent(source, nullptr));
            for (Node& item : menu ? childrenOf(menu.get()) : std::vector<Node>())
                items.push_back(nameOf(item.get()));
        }
        return items;
    }

    std::vector<Heard> heard;

private:
    // Only noted here: libatspi delivers events inside any call that waits for
    // the bus, so one that asked the bus again from here would nest its calls.
    // (A name change carries no value that libatspi reads; the source is asked
    // for its name afterwards, as a screen reader does.)
    static void note(AtspiEvent* event, void* self)
    {
        const bool focusLost = event->type == std::string(heardEvents[1]) && event->detail1 == 0;
        if (event->source && !focusLost)
            static_cast<ScreenReader*>(self)->heard.push_back(
                {event->type, Node(static_cast<AtspiAccessible*>(g_object_ref(event->source)))});
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    void startGame()
    {
        gchar** environment = g_get_environ();
        environment = g_environ_setenv(environment, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", TRUE);
        environment = g_environ_setenv(environment, "QT_QPA_PLATFORM", "xcb", TRUE);
        gchar* argv[] = {const_cast<gchar*>(MINARIS_PROGRAM), nullptr};
        GError* error = nullptr;
        const gboolean started =
            g_spawn_async(nullptr, argv, environment, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_, &error);
        g_strfreev(environment);
        ASSERT_TRUE(started) << errorText(error);
    }

    void findWindow()
    {
        Node desktop(atspi_get_desktop(0));
        const bool found = turnUntil(
            [&] {
                for (Node& application : childrenOf(desktop.get())) {
                    if (atspi_accessible_get_process_id(application.get(), nullptr) != guint(pid_))
                        continue;
                    for (Node& child : childrenOf(application.get())) {
                        if (roleOf(child.get()) != ATSPI_ROLE_FRAME)
                            continue;
                        std::vector<Node> controls = childrenOf(child.get());
                        // The fifteenth is the newest board, written last of the start-up.
                        if (controls.size() == 22 && !nameOf(controls[14].get()).empty()) {
                            window_ = std::move(child);
                            return true;
                        }
                    }
                }
                return false;
            },
            startLimit);
        ASSERT_TRUE(found) << "the game's window did not appear on the accessibility bus";
    }

    void stopGame()
    {
        if (pid_ <= 0)
            return;
        minaris::test::endProcess(pid_);
        g_spawn_close_pid(pid_);
        pid_ = 0;
    }

    GPid pid_ = 0;
    Ref<AtspiEventListener> listener_;
    Node window_;
};

// A board as the history shows it: the nine digits, one blank between.
bool isBoard(const std::string& name)
{
    if (name.size() != 17)
        return false;
    std::string digits;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i % 2 == 1 ? name[i] != ' ' : !(name[i] >= '1' && name[i] <= '9'))
            return false;
        if (i % 2 == 0)
            digits += name[i];
    }
    std::sort(digits.begin(), digits.end());
    return digits == "123456789";
}

// The newest board of the history, named by its place.
bool isNewest(const std::string& name)
{
    const std::string lead = "最新: ";
    return name.rfind(lead, 0) == 0 && isBoard(name.substr(lead.size()));
}

bool isAddress(const std::string& name)
{
    const auto at = name.find('@');
    return at != std::string::npos && at > 0 && at + 1 < name.size() && name.find(' ') == std::string::npos;
}

TEST_F(ScreenReader, ReadsEveryControlByItsRoleAndText)
{
    struct Row {
        const char* control;
        AtspiRole role;
        std::string name;
        bool (*fits)(const std::string&) = nullptr;  // in place of the name
    };
    const Row rows[] = {
        {"TEXT1", ATSPI_ROLE_LABEL, "ミナリス　2003/02/10"},
        // Named as the positions, not heard as a solved board.
        {"TEXT2", ATSPI_ROLE_LABEL, "位置: １  2  3  4  5  6  7  8  9"},
        {"BUTTON1", ATSPI_ROLE_PUSH_BUTTON, "Ｆ１"},
        {"BUTTON2", ATSPI_ROLE_PUSH_BUTTON, "Ｆ２"},
        {"BUTTON3", ATSPI_ROLE_PUSH_BUTTON, "Ｆ３"},
        {"BUTTON4", ATSPI_ROLE_PUSH_BUTTON, "Ｆ４"},
        {"BUTTON5", ATSPI_ROLE_PUSH_BUTTON, "Ｆ５"},
        {"BUTTON6", ATSPI_ROLE_PUSH_BUTTON, "問題作成"},
        {"BUTTON7", ATSPI_ROLE_PUSH_BUTTON, "解答"},
        {"EDIT1", ATSPI_ROLE_TEXT, "問題の手数"},
        // The history before any move: four blank rows and the problem.
        {"TEXT11", ATSPI_ROLE_LABEL, ""},
        {"TEXT12", ATSPI_ROLE_LABEL, ""},
        {"TEXT13", ATSPI_ROLE_LABEL, ""},
        {"TEXT14", ATSPI_ROLE_LABEL, ""},
        {"TEXT15", ATSPI_ROLE_LABEL, "", [](const std::string& name) { return isNewest(name); }},
        {"TEXT16", ATSPI_ROLE_LABEL, "変換回数"},
        {"TEXT17", ATSPI_ROLE_LABEL, "0"},
        {"BUTTON8", ATSPI_ROLE_PUSH_BUTTON, "やり直し"},
        {"TEXT18", ATSPI_ROLE_LABEL, "操作順序"},
        {"TEXT3", ATSPI_ROLE_LABEL, "", isAddress},
        {"TEXT4", ATSPI_ROLE_LABEL, ""},
        {"TEXT5", ATSPI_ROLE_LABEL, ""},
    };
    EXPECT_EQ(windowName(), "ミナリス");
    const std::vector<Node> found = controls();
    ASSERT_EQ(found.size(), std::size(rows));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.control);
        AtspiAccessible* node = found[i].get();
        EXPECT_EQ(roleOf(node), row.role) << taken(atspi_accessible_get_role_name(node, nullptr));
        const std::string name = nameOf(node);
        EXPECT_TRUE(row.fits ? row.fits(name) : name == row.name) << "named \"" << name << '"';
        if (row.role == ATSPI_ROLE_PUSH_BUTTON) {
            Ref<AtspiAction> action(atspi_accessible_get_action_iface(node));
            ASSERT_TRUE(action);
            EXPECT_EQ(taken(atspi_action_get_action_name(action.get(), 0, nullptr)), "Press");
        }
    }

    // The count box: an editable text holding the count.
    AtspiAccessible* edit = found[9].get();
    EXPECT_EQ(textOf(edit), " 6");
    EXPECT_TRUE(hasState(edit, ATSPI_STATE_EDITABLE));
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(edit));
    EXPECT_TRUE(editable);
}

// A screen reader's press is a player's click; the labels that the move
// rewrites announce their new names as it happens.
TEST_F(ScreenReader, PressingAButtonPlaysTheMoveAndTheLabelsAnnounceIt)
{
    std::vector<Node> found = controls();
    ASSERT_EQ(found.size(), 22u);
    const std::string newest = nameOf(found[14].get());
    ASSERT_TRUE(isNewest(newest)) << newest;
    const std::string problem = newest.substr(newest.find(' ') + 1);
    heard.clear();

    Ref<AtspiAction> press(atspi_accessible_get_action_iface(found[2].get()));  // Ｆ１
    ASSERT_TRUE(press);
    GError* error = nullptr;
    ASSERT_TRUE(atspi_action_do_action(press.get(), 0, &error)) << errorText(error);

    // Ｆ１ reverses positions 1 to 4 of the board.
    std::string moved = problem;
    for (int i = 0; i < 2; ++i)
        std::swap(moved[2 * i], moved[2 * (3 - i)]);
    EXPECT_TRUE(turnUntil(
        [&] { return announced("1") && announced("最新: " + moved) && announced("1 手前: " + problem); }, eventLimit))
        << heard.size() << " events heard";

    found = controls();
    ASSERT_EQ(found.size(), 22u);
    EXPECT_EQ(nameOf(found[13].get()), "1 手前: " + problem);  // TEXT14: the board before
    EXPECT_EQ(nameOf(found[14].get()), "最新: " + moved);      // TEXT15: the board now
    // TEXT17: one move, and the message should it have solved the problem.
    const bool solved = moved == "1 2 3 4 5 6 7 8 9";
    EXPECT_EQ(nameOf(found[16].get()), solved ? "1   正解です" : "1");
    EXPECT_EQ(nameOf(found[20].get()), "1");  // TEXT4: the operations pressed

    // And one notification, shown once, says it all to a reader that leaves
    // name changes of labels unspoken.
    // A solve in one move is the shortest there is.
    const std::string news = solved ? "最短の 1 手で正解" : moved + "、変換回数 1";
    EXPECT_TRUE(turnUntil([&] { return !notifications().empty(); }, eventLimit)) << "no notification shown";
    EXPECT_EQ(notifications(), std::vector<std::string>{news});
}

// Beside what the window shows: the count box's name, the captions as the
// labels of what they caption, and what each button does.
TEST_F(ScreenReader, CaptionsLabelTheirTextsAndButtonsSayWhatTheyDo)
{
    const std::vector<Node> found = controls();
    ASSERT_EQ(found.size(), 22u);
    // The one related object of a kind of relation, or none.
    auto related = [](AtspiAccessible* node, AtspiRelationType type) -> std::string {
        GArray* relations = atspi_accessible_get_relation_set(node, nullptr);
        std::string name = "(none)";
        for (guint i = 0; relations && i < relations->len; ++i) {
            AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
            if (atspi_relation_get_relation_type(relation) == type && atspi_relation_get_n_targets(relation) == 1) {
                Node target(atspi_relation_get_target(relation, 0));
                name = nameOf(target.get());
            }
            g_object_unref(relation);
        }
        if (relations)
            g_array_free(relations, TRUE);
        return name;
    };
    const struct {
        std::size_t label, named;
    } captions[] = {{15, 16}, {18, 20}};  // 変換回数 and the count, 操作順序 and the order
    for (const auto& c : captions) {
        SCOPED_TRACE(nameOf(found[c.label].get()));
        EXPECT_EQ(related(found[c.label].get(), ATSPI_RELATION_LABEL_FOR), nameOf(found[c.named].get()));
        EXPECT_EQ(related(found[c.named].get(), ATSPI_RELATION_LABELLED_BY), nameOf(found[c.label].get()));
    }
    EXPECT_EQ(related(found[14].get(), ATSPI_RELATION_LABELLED_BY), "(none)");

    const struct {
        std::size_t control;
        const char* description;
    } buttons[] = {
        {2, "1 番目から 4 番目を逆順にする"},
        {3, "2 番目から 5 番目を逆順にする"},
        {4, "5 番目から 8 番目を逆順にする"},
        {5, "6 番目から 9 番目を逆順にする"},
        {6, "8 番目、9 番目、1 番目、2 番目を逆順にする"},
        {7, "問題の手数だけ無作為に操作して新しい問題を作る"},
        {8, "問題を解く操作を押す順に示す"},
        {17, "問題を作ったときの盤面に戻し、操作の記録を消す"},
    };
    for (const auto& b : buttons) {
        AtspiAccessible* button = found[b.control].get();
        EXPECT_EQ(taken(atspi_accessible_get_description(button, nullptr)), b.description) << nameOf(button);
    }
}

// The keys from a real keyboard on the X display: the Menu key in the count
// box opens the window's own menu, not the box's, and F1 plays Ｆ１.
TEST_F(ScreenReader, RealKeysOpenTheWindowsMenuAndPlay)
{
    constexpr glong menuKey = 0xFF67, downKey = 0xFF54, escapeKey = 0xFF1B, f1Key = 0xFFBE;
    std::vector<Node> found = controls();
    ASSERT_EQ(found.size(), 22u);
    AtspiAccessible* edit = found[9].get();
    ASSERT_NO_FATAL_FAILURE(click(edit));
    ASSERT_TRUE(turnUntil([&] { return hasState(edit, ATSPI_STATE_FOCUSED); }, eventLimit))
        << "the count box did not take the focus";

    // A screen reader meets a menu as its first item takes the focus.
    heard.clear();
    ASSERT_NO_FATAL_FAILURE(key(menuKey));
    ASSERT_NO_FATAL_FAILURE(key(downKey));
    std::vector<std::string> menu;
    EXPECT_TRUE(turnUntil([&] { return !(menu = focusedMenu()).empty(); }, eventLimit))
        << "no menu item took the focus";
    EXPECT_TRUE(holds(menu, "コピー")) << menu.size() << " items, the first " << (menu.empty() ? "" : menu[0]);
    EXPECT_FALSE(holds(menu, "Select All")) << "the count box's own menu opened";
    ASSERT_NO_FATAL_FAILURE(key(escapeKey));
    EXPECT_TRUE(turnUntil([&] { return hasState(edit, ATSPI_STATE_FOCUSED); }, eventLimit))
        << "the focus did not come back to the count box";

    ASSERT_NO_FATAL_FAILURE(key(f1Key));
    EXPECT_TRUE(turnUntil([&] { return nameOf(found[20].get()) == "1"; }, eventLimit))  // TEXT4
        << "F1 did not play Ｆ１";
    EXPECT_EQ(textOf(edit), " 6");
}

// F10 opens the game menu with its first item current, so that a reader
// speaks it at once, and the open menu is one of the window's children.
TEST_F(ScreenReader, TheGameMenuOpensWithItsFirstItemCurrent)
{
    constexpr glong f10Key = 0xFFC7, escapeKey = 0xFF1B;
    std::vector<Node> found = controls();
    ASSERT_EQ(found.size(), 22u);
    ASSERT_NO_FATAL_FAILURE(click(found[0].get()));  // the title: the window takes the focus
    heard.clear();
    ASSERT_NO_FATAL_FAILURE(key(f10Key));
    std::vector<std::string> menu;
    EXPECT_TRUE(turnUntil([&] { return !(menu = focusedMenu()).empty(); }, eventLimit))
        << "no menu item took the focus without an arrow key";
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.front(), "ヒント(H)");
    std::string current;
    for (AtspiAccessible* source : heardFrom(heardEvents[1])) {
        if (roleOf(source) == ATSPI_ROLE_MENU_ITEM)
            current = nameOf(source);
    }
    EXPECT_EQ(current, "ヒント(H)");

    // The window lists the open menu after its controls.
    found = controls();
    ASSERT_EQ(found.size(), 23u);
    EXPECT_EQ(nameOf(found[22].get()), "ミナリス");
    EXPECT_EQ(childrenOf(found[22].get()).size(), menu.size());
    ASSERT_NO_FATAL_FAILURE(key(escapeKey));
    EXPECT_TRUE(turnUntil([&] { return controls().size() == 22; }, eventLimit)) << "the closed menu stayed";
}

}  // namespace
