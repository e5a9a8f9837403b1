// The program's resources that a form description names: a menu bar with its
// accelerators and event bindings, the window's icon, a cursor and a bitmap
// button's picture. The tests add their own resources beside the program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/MenuResource.h"
#include "forms/ReadFailure.h"
#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/qt/controls/BitmapButton.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/MenuItems.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using forms::ReadFailure;
using forms::RecordWriter;
using forms::Tag;
using Bytes = std::vector<std::uint8_t>;
using Items = std::function<void(RecordWriter&)>;

Bytes png(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(data.begin(), data.end());
}

std::string failureName(std::optional<ReadFailure> failure)
{
    if (!failure)
        return "none";
    switch (*failure) {
    case ReadFailure::CannotOpenWindow: return "CannotOpenWindow";
    case ReadFailure::ResourceMissing: return "ResourceMissing";
    case ReadFailure::OutOfMemory: return "OutOfMemory";
    case ReadFailure::SystemError: return "SystemError";
    case ReadFailure::NoFormData: return "NoFormData";
    case ReadFailure::CannotMakePicture: return "CannotMakePicture";
    }
    return "failure " + std::to_string(int(*failure));
}

// The menu bar of the tests' form, and where each command leads: 1, 3, 5 and 6
// are bound to handlers the table has, 2 to one it lacks, 7 and 8 to none.
std::vector<MenuItem> testMenu()
{
    return {
        submenu("ファイル(&F)",
                {command("開く(&O)", 1), command("閉じる(&C)", 8), separator(), command("保存(&S)", 2, true),
                 submenu("最近(&R)", {command("一番目", 3)})}),
        submenu("編集(&E)", {command("元に戻す(&U)", 4)}, true),
        command("ヘルプ(&H)", 5),
    };
}

const std::vector<forms::MenuBinding>& testBindings()
{
    static const std::vector<forms::MenuBinding> bindings = {
        {1, "MENU_OPEN"}, {2, "MENU_SAVE"}, {3, "MENU_RECENT"}, {5, "MENU_HELP"}, {6, "MENU_REFRESH"}};
    return bindings;
}

// A menu bar written out on one line per item, indented by level: "-" for a
// separator, "~" before a disabled item, ">" after one that opens a submenu.
void outline(const QList<QAction*>& actions, const QString& indent, QStringList& lines)
{
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        const QString mark = action->isEnabled() ? QString() : QStringLiteral("~");
        lines << indent + mark + action->text() + (action->menu() ? QStringLiteral(" >") : QString());
        if (action->menu())
            outline(action->menu()->actions(), indent + QStringLiteral("  "), lines);
    }
}

// The action of a path of texts without their "(&X)", from the bar down.
QAction* findAction(QMenuBar& bar, const QStringList& path)
{
    QList<QAction*> actions = bar.actions();
    QAction* found = nullptr;
    for (const QString& step : path) {
        found = nullptr;
        for (QAction* action : actions) {
            if (action->text().section(QLatin1Char('('), 0, 0) == step)
                found = action;
        }
        if (!found)
            return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

class FormResources : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        menu_ = forms::writeMenu(testMenu());
        accelerators_ = forms::writeAccelerators({{"Ctrl+O", 1}, {"F5", 6}, {"Ctrl+U", 7}, {"Ctrl+Shift+S", 2}});
        bindings_ = forms::writeMenuBindings(testBindings());
        oneItemMenu_ = forms::writeMenu({command("A", 1)});
        bitmap_ = png(7, 5, Qt::red);
        cursor_ = png(16, 16, Qt::blue);
        icon_ = png(32, 32, Qt::green);
        katakanaA_ = textFromUtf8("ア");
        table_ = {
            entry("MENU", "TESTMENU", menu_),        entry("ACCELERATORS", "TESTMENU", accelerators_),
            entry("RCDATA", "TESTMENU", bindings_),  entry("MENU", "BROKEN", broken_),
            entry("MENU", katakanaA_, oneItemMenu_), entry("BITMAP", "PICTURE", bitmap_),
            entry("BITMAP", "NOTPNG", broken_),      entry("CURSOR", "HAND", cursor_),
            entry("CURSOR", "NOTPNG", broken_),      entry("ICON", "APPICON", icon_),
            entry("ICON", "NOTPNG", broken_),
        };
        added_.emplace(table_);
        for (const forms::MenuBinding& binding : testBindings()) {
            if (binding.handlerName != "MENU_SAVE")
                handlers.add(exportNameOf(binding.handlerName), loggingHandler<1>);
        }
        handlers.add("FE$F_INITMENU", loggingHandler<2>);
    }

    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        RuntimeFixture::TearDown();
        added_.reset();
    }

    // The form "F" of the class "F" with that icon name: its own items, then a
    // label "L" at (10, 20) in its children.
    static Bytes formRecord(const Items& formItems, const Text& iconName = "")
    {
        RecordWriter w;
        w.tag(Tag::Class).string("F").string(iconName).create(0, formFlag::plainWindow, 0).tag(Tag::Name).string("F");
        w.tag(Tag::Bounds)
            .int16(20)
            .int16(20)
            .int16(std::int16_t(Form::outerWidthFor(320)))
            .int16(std::int16_t(Form::outerHeightFor(200)));
        formItems(w);
        w.tag(Tag::Children);
        w.create(8, controlFlag::visible, 0).tag(Tag::Name).string("L").tag(Tag::Caption).string("label");
        w.tag(Tag::Bounds).int16(10).int16(20).int16(50).int16(22);
        w.end();
        w.end();
        return w.record();
    }

    static Items menu(const Text& name)
    {
        return [name](RecordWriter& w) { w.tag(Tag::Menu).string(name); };
    }

    // Reads the record; the test stops when it fails.
    void loadForm(const Bytes& record)
    {
        record_ = record;
        const forms::ReadResult result = load(record_);
        ASSERT_EQ(failureName(result.failure), "none");
        ASSERT_NE(runtime().mainForm(), nullptr);
    }

    void loadMenuForm()
    {
        ASSERT_NO_FATAL_FAILURE(loadForm(formRecord(menu("TESTMENU"))));
        ASSERT_NE(menuBar(), nullptr);
    }

    QMenuBar* menuBar() { return form().widget()->findChild<QMenuBar*>(); }

    void activateForm()
    {
        QWidget* window = form().widget();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    std::vector<Text> takeQueued()
    {
        std::vector<Text> names;
        while (auto event = runtime().queue().pop())
            names.push_back(event->exportName);
        return names;
    }

    Bytes broken_{0x00};
    Bytes oneItemMenu_;
    Text katakanaA_;

private:
    static Resource entry(const char* type, std::string_view name, const Bytes& bytes)
    {
        return {type, name, 1041, bytes.data(), bytes.size()};
    }

    Bytes menu_, accelerators_, bindings_, bitmap_, cursor_, icon_;
    std::vector<Resource> table_;
    std::optional<AddedResources> added_;
    Bytes record_;
};

TEST_F(FormResources, TheMenuBarHoldsTheItemsAsWritten)
{
    loadMenuForm();
    QStringList lines;
    outline(menuBar()->actions(), QString(), lines);
    const QStringList expected = {
        QStringLiteral("ファイル(&F) >"), QStringLiteral("  開く(&O)"),
        QStringLiteral("  閉じる(&C)"),   QStringLiteral("  -"),
        QStringLiteral("  ~保存(&S)"),    QStringLiteral("  最近(&R) >"),
        QStringLiteral("    一番目"),     QStringLiteral("~編集(&E) >"),
        QStringLiteral("  元に戻す(&U)"), QStringLiteral("ヘルプ(&H)"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(FormResources, ACommandQueuesTheHandlerBoundToIt)
{
    struct Row {
        const char* label;
        QStringList path;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {"bound command in a submenu", {"ファイル", "開く"}, {"FE$MENU_OPEN"}},
        {"bound command two levels down", {"ファイル", "最近", "一番目"}, {"FE$MENU_RECENT"}},
        {"bound command on the bar itself", {"ヘルプ"}, {"FE$MENU_HELP"}},
        {"command without a binding", {"ファイル", "閉じる"}, {}},
        {"disabled command, bound to a handler the program lacks", {"ファイル", "保存"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        loadMenuForm();
        QAction* action = findAction(*menuBar(), row.path);
        ASSERT_NE(action, nullptr);
        takeQueued();
        action->trigger();
        EXPECT_EQ(takeQueued(), row.queued);
    }
}

TEST_F(FormResources, AnAcceleratorKeyQueuesItsCommandsHandler)
{
    struct Row {
        const char* label;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<Text> queued;
        int menuItems = 1;  // how often the form's items name the menu
    };
    const Row rows[] = {
        {"accelerator of a menu command", Qt::Key_O, Qt::ControlModifier, {"FE$MENU_OPEN"}},
        {"accelerator of a command that no menu item has", Qt::Key_F5, Qt::NoModifier, {"FE$MENU_REFRESH"}},
        {"accelerator of an unbound command", Qt::Key_U, Qt::ControlModifier, {}},
        {"accelerator bound to a handler the program lacks", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, {}},
        {"the key without its modifier", Qt::Key_O, Qt::NoModifier, {}},
        {"a key that is no accelerator", Qt::Key_P, Qt::ControlModifier, {}},
        // A second MENU replaces the first menu bar, and so its accelerators.
        {"the menu named twice", Qt::Key_O, Qt::ControlModifier, {"FE$MENU_OPEN"}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Items named = [&row](RecordWriter& w) {
            for (int i = 0; i < row.menuItems; ++i)
                w.tag(Tag::Menu).string("TESTMENU");
        };
        ASSERT_NO_FATAL_FAILURE(loadForm(formRecord(named)));
        ASSERT_NO_FATAL_FAILURE(activateForm());
        takeQueued();
        QTest::keyClick(form().widget(), row.key, row.modifiers);
        EXPECT_EQ(takeQueued(), row.queued);
    }
}

TEST_F(FormResources, OpeningAMenuOfTheBarRaisesTheFormsInitMenu)
{
    struct Row {
        const char* label;
        const char* item;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {"a menu", "ファイル", {"FE$F_INITMENU"}},
        {"a disabled menu does not open", "編集", {}},
        {"a command on the bar is chosen, not opened", "ヘルプ", {"FE$MENU_HELP"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        loadMenuForm();
        ASSERT_NO_FATAL_FAILURE(activateForm());
        QAction* action = findAction(*menuBar(), {QString::fromUtf8(row.item)});
        ASSERT_NE(action, nullptr);
        takeQueued();
        QTest::mouseClick(menuBar(), Qt::LeftButton, Qt::NoModifier, menuBar()->actionGeometry(action).center());
        EXPECT_EQ(takeQueued(), row.queued);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(FormResources, ControlsSitBelowTheMenuBar)
{
    struct Row {
        const char* label;
        Items formItems;
        bool hasBar;
    };
    const Row rows[] = {
        {"with a menu bar", menu("TESTMENU"), true},
        {"without", [](RecordWriter&) {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_NO_FATAL_FAILURE(loadForm(formRecord(row.formItems)));
        QMenuBar* bar = menuBar();
        ASSERT_EQ(bar != nullptr, row.hasBar);
        const int barHeight = form().frame().menuBarHeight();
        if (row.hasBar) {
            EXPECT_GT(barHeight, 0);
            EXPECT_EQ(bar->geometry(), QRect(0, 0, form().widget()->width(), barHeight));
        } else {
            EXPECT_EQ(barHeight, 0);
        }
        EXPECT_EQ(widget("L")->geometry(), QRect(10, barHeight + 20, 50, 22));
    }
}

TEST_F(FormResources, AMenuThatTheProgramLacksStopsTheReading)
{
    EXPECT_EQ(forms::failureMessage(ReadFailure::ResourceMissing), textFromUtf8("リソースが見つかりません"));
    struct Row {
        const char* label;
        Text name;
        std::optional<ReadFailure> failure;
    };
    const Row rows[] = {
        {"present", "TESTMENU", std::nullopt},
        {"present, named in other case", "TestMenu", std::nullopt},
        {"missing", "NOSUCH", ReadFailure::ResourceMissing},
        {"present but unreadable", "BROKEN", ReadFailure::ResourceMissing},
        {"a bitmap's name is no menu's", "PICTURE", ReadFailure::ResourceMissing},
        {"a name in code page 932", katakanaA_, std::nullopt},
        // "ヂ" is "ア" with its trail byte 0x41 as 0x61: another name, though
        // the byte looks like a lower case letter.
        {"a code page 932 name differing in a trail byte", textFromUtf8("ヂ"), ReadFailure::ResourceMissing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Bytes record = formRecord(menu(row.name));
        EXPECT_EQ(failureName(load(record).failure), failureName(row.failure));
    }
}

TEST_F(FormResources, TheWindowHasTheIconOfItsClass)
{
    struct Row {
        const char* label;
        Text iconName;
        bool hasIcon;
    };
    const Row rows[] = {
        {"present", "APPICON", true},
        {"present, named in other case", "appicon", true},
        {"no icon name", "", false},
        {"missing", "NOSUCH", false},
        {"present but no picture", "NOTPNG", false},
        {"a bitmap's name is no icon's", "PICTURE", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_NO_FATAL_FAILURE(loadForm(formRecord([](RecordWriter&) {}, row.iconName)));
        const QIcon icon = form().widget()->windowIcon();
        EXPECT_EQ(icon.isNull(), !row.hasIcon);
        if (row.hasIcon) {
            EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16), QColor(Qt::green));
        }
    }
}

TEST_F(FormResources, ANamedCursorIsThePictureThatTheProgramHolds)
{
    struct Row {
        const char* label;
        Text name;
        bool hasPicture;
    };
    const Row rows[] = {
        {"present", "HAND", true},
        {"present, named in other case", "hand", true},
        {"missing", "NOSUCH", false},
        {"present but no picture", "NOTPNG", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Items cursorName = [&row](RecordWriter& w) { w.tag(Tag::CursorName).string(row.name); };
        ASSERT_NO_FATAL_FAILURE(loadForm(formRecord(cursorName)));
        const QCursor cursor = form().widget()->cursor();
        if (row.hasPicture) {
            EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
            EXPECT_EQ(cursor.pixmap().size(), QSize(16, 16));
            EXPECT_EQ(cursor.pixmap().toImage().pixelColor(8, 8), QColor(Qt::blue));
        } else {
            EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
        }
    }
}

TEST_F(FormResources, ABitmapButtonShowsThePictureThatTheProgramHolds)
{
    struct Row {
        const char* label;
        Text name;
        std::optional<ReadFailure> failure;
        bool hasPicture;
    };
    const Row rows[] = {
        {"present", "PICTURE", std::nullopt, true},
        {"present, named in other case", "picture", std::nullopt, true},
        {"no name: no picture", "", std::nullopt, false},
        {"missing", "NOSUCH", ReadFailure::ResourceMissing, false},
        {"present but no picture", "NOTPNG", ReadFailure::ResourceMissing, false},
        {"a cursor's name is no bitmap's", "HAND", ReadFailure::ResourceMissing, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        RecordWriter w;
        w.tag(Tag::Class).string("F").string("").create(0, formFlag::plainWindow, 0).tag(Tag::Name).string("F");
        w.tag(Tag::Children);
        w.create(15, controlFlag::visible, 0).tag(Tag::Name).string("BB").tag(Tag::Bitmap).string(row.name);
        w.tag(Tag::Bounds).int16(10).int16(10).int16(40).int16(40);
        w.end();
        w.end();
        const Bytes record = w.record();
        ASSERT_EQ(failureName(load(record).failure), failureName(row.failure));
        if (row.failure)
            continue;
        auto* button = dynamic_cast<BitmapButton*>(widget("BB"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->bitmap().isNull(), !row.hasPicture);
        if (row.hasPicture) {
            EXPECT_EQ(button->bitmap().size(), QSize(7, 5));
            EXPECT_EQ(button->bitmap().pixelColor(3, 2), QColor(Qt::red));
        }
    }
}

}  // namespace
}  // namespace minaris::test
