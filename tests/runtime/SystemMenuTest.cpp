// Each form's own system menu on real windows: what it holds, how a right
// click and the keys open it, what its commands do to the window and what the
// copy commands leave on the clipboard.
#include "runtime/qt/SystemMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/drawing/FormCopy.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/qt/text/ShownText.h"
#include "tests/support/RuntimeFixture.h"
#include "runtime/qt/controls/DeferredWidget.h"

namespace minaris::test {
namespace {

using forms::RecordWriter;
using forms::Tag;

// A form of the tests' own with no COPY_MENU item, so no copy commands.
std::vector<std::uint8_t> plainFormRecord()
{
    RecordWriter w;
    w.tag(Tag::Class).string("PLAIN").string("").create(0, formFlag::plainWindow, 0).tag(Tag::Name).string("PLAIN");
    w.tag(Tag::Bounds)
        .int16(10)
        .int16(10)
        .int16(std::int16_t(Form::outerWidthFor(300)))
        .int16(std::int16_t(Form::outerHeightFor(200)));
    w.end();
    return w.record();
}

// A menu written out on one line: "|" between items, "-" for a separator,
// "~" before a disabled command, a submenu's items in brackets.
QString outline(const QMenu& menu)
{
    QStringList parts;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            parts << QStringLiteral("-");
        else if (const QMenu* submenu = action->menu())
            parts << action->text() + QLatin1Char('[') + outline(*submenu) + QLatin1Char(']');
        else
            parts << (action->isEnabled() ? QString() : QStringLiteral("~")) + action->text();
    }
    return parts.join(QLatin1Char('|'));
}

QString outline(const std::vector<SystemMenuItem>& items)
{
    QStringList parts;
    for (const SystemMenuItem& item : items) {
        switch (item.kind) {
        case SystemMenuItem::Kind::Separator: parts << QStringLiteral("-"); break;
        case SystemMenuItem::Kind::Submenu:
            parts << shownText(item.text) + QLatin1Char('[') + outline(item.items) + QLatin1Char(']');
            break;
        case SystemMenuItem::Kind::Command:
            parts << (item.enabled ? QString() : QStringLiteral("~")) + shownText(item.text);
            break;
        }
    }
    return parts.join(QLatin1Char('|'));
}

QString windowCommands(bool restoreEnabled, bool maximizeEnabled)
{
    return QStringLiteral("%1元のサイズに戻す(&R)|移動(&M)|サイズ変更(&S)|最小化(&N)|%2最大化(&X)|-|閉じる(&C)")
        .arg(restoreEnabled ? QString() : QStringLiteral("~"), maximizeEnabled ? QString() : QStringLiteral("~"));
}

const QString copySubmenu = QStringLiteral("|-|コピー(&Y)[テキスト(&T)|テキスト/グラフィック(&M)]");

Qt::Key letterKey(QChar letter) { return Qt::Key(Qt::Key_A + (letter.toUpper().unicode() - 'A')); }

class SystemMenuTest : public RuntimeFixture {
protected:
    void TearDown() override
    {
        // An open menu is a popup of the application, not of the window.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        RuntimeFixture::TearDown();
    }

    Form& loadPlainForm()
    {
        const forms::ReadResult result = load(plainFormRecord());
        EXPECT_FALSE(result.failure.has_value()) << int(*result.failure);
        Form* form = runtime().mainForm();
        if (!form)
            throw std::runtime_error("the plain form was not built");
        return *form;
    }

    // The form shown and given the key focus, as a player's window has it.
    void activate(Form& form)
    {
        QWidget* window = widgetOf(form);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static QMenu& menuOf(Form& form) { return formWindow(form).systemMenu().menu(); }
};

TEST_F(SystemMenuTest, HoldsTheWindowCommandsAndTheCopyMenuOnlyWhenDescribed)
{
    struct Row {
        const char* label;
        bool mainForm;  // else the plain one
        QString expected;
    };
    const Row rows[] = {
        {"main form: COPY_MENU 1, scale mode 0", true, windowCommands(false, true) + copySubmenu},
        {"form without COPY_MENU", false, windowCommands(false, true)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Form& form = row.mainForm ? loadMainForm() : loadPlainForm();
        QWidget* window = widgetOf(form);
        QSignalSpy opened(&menuOf(form), &QMenu::aboutToShow);
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        ASSERT_EQ(opened.count(), 1);
        // What the driver lists and what the player sees are the same menu.
        EXPECT_EQ(outline(menuOf(form)), row.expected);
        EXPECT_EQ(outline(formWindow(form).systemMenu().items()), row.expected);
        menuOf(form).close();
    }
}

// Forms drawn in physical units have no text screen, so one command copies
// their picture.
TEST(SystemMenuLayout, ScaledFormsCopyByASingleCommand)
{
    for (int scaleMode = 1; scaleMode <= 6; ++scaleMode) {
        SCOPED_TRACE(scaleMode);
        const std::vector<SystemMenuItem> items = systemMenuItems(true, scaleMode, WindowState{});
        EXPECT_EQ(outline(items), windowCommands(false, true) + QStringLiteral("|-|コピー(&Y)"));
        EXPECT_EQ(items.back().command, SystemCommand::CopyPicture);
    }
}

// Restore stays on while the window is anything but normal, maximize only
// while it is not maximized: a window minimised from maximized is both.
TEST(SystemMenuLayout, WindowCommandsFollowTheWindowsState)
{
    struct Row {
        const char* label;
        WindowState state;
        bool restore, maximize;
    };
    const Row rows[] = {
        {"normal", {}, false, true},
        {"minimized", {true, false, false}, true, true},
        {"maximized", {false, true, false}, true, false},
        {"minimized from maximized", {true, true, false}, true, false},
        {"full screen", {false, false, true}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(outline(systemMenuItems(false, 0, row.state)), windowCommands(row.restore, row.maximize));
    }
}

TEST_F(SystemMenuTest, RightClickOpensItOnlyOnTheFormsOwnArea)
{
    struct Row {
        const char* label;
        const char* control;  // nullptr: the form itself
        QPoint point;         // in the clicked widget
        Qt::MouseButton button;
        int opened;
    };
    const Row rows[] = {
        {"right click on the form", nullptr, {635, 200}, Qt::RightButton, 1},
        {"left click on the form", nullptr, {635, 200}, Qt::LeftButton, 0},
        // A button leaves right clicks to its parent, which must not take
        // them for its own.
        {"right click on a button", "BUTTON1", {5, 5}, Qt::RightButton, 0},
        {"right click on a label", "TEXT1", {5, 5}, Qt::RightButton, 0},
        {"right click on an edit box", "EDIT1", {5, 5}, Qt::RightButton, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Form& form = loadMainForm();
        QWidget* target = row.control ? widget(row.control) : widgetOf(form);
        if (!row.control) {
            ASSERT_EQ(target->childAt(row.point), nullptr) << "the point is on a control";
        }
        QSignalSpy opened(&menuOf(form), &QMenu::aboutToShow);
        QTest::mouseClick(target, row.button, Qt::NoModifier, row.point);
        EXPECT_EQ(opened.count(), row.opened);
        EXPECT_EQ(menuOf(form).isVisible(), row.opened == 1);
        menuOf(form).close();
    }
}

// Alt+Space reaches the menu from whichever widget of the window has the
// focus, and the widget sees nothing of it.
TEST_F(SystemMenuTest, AltSpaceOpensItFromAnyFocusedWidget)
{
    const char* const focused[] = {nullptr, "EDIT1", "BUTTON1"};
    for (const char* name : focused) {
        SCOPED_TRACE(name ? name : "the form");
        Form& form = loadMainForm();
        ASSERT_NO_FATAL_FAILURE(activate(form));
        QWidget* target = name ? widget(name) : widgetOf(form);
        target->setFocus(Qt::OtherFocusReason);
        auto* edit = qobject_cast<QLineEdit*>(realWidget(widget("EDIT1")));
        const QString editText = edit->text();
        QSignalSpy pressed(qobject_cast<QPushButton*>(widget("BUTTON1")), &QPushButton::pressed);
        QSignalSpy opened(&menuOf(form), &QMenu::aboutToShow);

        QTest::keyClick(target, Qt::Key_Space, Qt::AltModifier);
        EXPECT_EQ(opened.count(), 1);
        EXPECT_TRUE(menuOf(form).isVisible());
        EXPECT_EQ(edit->text(), editText);
        EXPECT_EQ(pressed.count(), 0);
        menuOf(form).close();
    }
}

// Shift+F10 and the Menu key, which no window manager takes, open it where a
// context menu opens: at the focus, the text cursor of an edit box, the middle
// of a button, the client area's corner when the window itself has the focus.
TEST_F(SystemMenuTest, ContextMenuKeysOpenItAtTheFocus)
{
    struct Row {
        const char* focused;  // nullptr: the form
        QPoint at;            // in the focused widget
    };
    const Row rows[] = {{nullptr, {0, 0}}, {"BUTTON3", {38, 10}}, {"EDIT1", {}}};
    for (const Row& row : rows) {
        for (QKeyCombination keys : {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
            SCOPED_TRACE(std::string(row.focused ? row.focused : "the form") + ", " +
                         QKeySequence(keys).toString().toStdString());
            Form& form = loadMainForm();
            ASSERT_NO_FATAL_FAILURE(activate(form));
            QWidget* target = row.focused ? realWidget(widget(row.focused)) : widgetOf(form);
            target->setFocus(Qt::OtherFocusReason);
            auto* edit = qobject_cast<QLineEdit*>(realWidget(widget("EDIT1")));
            edit->setText(QStringLiteral("123"));
            edit->setCursorPosition(0);
            QPoint at = row.at;
            if (target == edit) {
                at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                EXPECT_LT(at.x(), edit->width() / 4) << "not at the text cursor";
            }
            QSignalSpy pressed(qobject_cast<QPushButton*>(widget("BUTTON3")), &QPushButton::pressed);
            QSignalSpy opened(&menuOf(form), &QMenu::aboutToShow);

            QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
            ASSERT_EQ(opened.count(), 1);
            EXPECT_EQ(QApplication::activePopupWidget(), &menuOf(form));
            EXPECT_EQ(menuOf(form).pos(), target->mapToGlobal(at));
            EXPECT_EQ(edit->text(), QStringLiteral("123"));
            EXPECT_EQ(pressed.count(), 0);
            menuOf(form).close();
        }
    }
}

// The desktop sends the Menu key to the focus widget as a context menu asked
// for from the keyboard too; that must not open an edit box's own menu over
// the system menu. A right click still opens it.
TEST_F(SystemMenuTest, KeyboardContextMenuRequestsOpenNoMenuOfTheirOwn)
{
    Form& form = loadMainForm();
    ASSERT_NO_FATAL_FAILURE(activate(form));
    QWidget* edit = realWidget(widget("EDIT1"));
    edit->setFocus(Qt::OtherFocusReason);
    const QPoint at(5, 5);

    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &fromKeyboard);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &fromMouse);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup, &menuOf(form));
    popup->close();
}

// Every form's window is covered, the forms of a later description too, with
// their edit boxes inside frames; the mouse still opens an edit box's menu.
TEST_F(SystemMenuTest, KeyboardContextMenuRequestsOpenNoMenuOnAnyForm)
{
    RecordWriter w;
    for (const char* name : {"F", "G", "H"}) {
        w.tag(Tag::Class).string(name).string("").create(0, formFlag::plainWindow, 0).tag(Tag::Name).string(name);
        w.tag(Tag::Children).create(6, controlFlag::visible, 0).tag(Tag::Children);
        w.create(7, controlFlag::visible, 0).end().end();
    }
    const std::vector<std::uint8_t> record = w.end().record();
    for (int description = 0; description < 2; ++description) {
        SCOPED_TRACE(description);
        ASSERT_FALSE(load(record).failure.has_value());
        const QList<QLineEdit*> edits = [] {
            QList<QLineEdit*> found;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // The boxes themselves, made from their stand-ins.
                for (QWidget* child : window->findChildren<QWidget*>())
                    realWidget(child);
                found += window->findChildren<QLineEdit*>();
            }
            return found;
        }();
        ASSERT_EQ(edits.size(), 3);
        const QPoint at(5, 5);
        for (QLineEdit* edit : edits) {
            QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &fromKeyboard);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, at, edits.back()->mapToGlobal(at));
        QApplication::sendEvent(edits.back(), &fromMouse);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        popup->close();
    }
}

// Opened from the keyboard and driven by the mnemonics, as a player would.
TEST_F(SystemMenuTest, CommandsActOnTheWindow)
{
    struct Row {
        const char* label;
        std::function<void(QWidget*)> before;
        QString keys;  // mnemonics typed into the open menu
        QString shownAfter;
        std::function<bool(QWidget*)> done;
    };
    const auto nothing = [](QWidget*) {};
    const Row rows[] = {
        {"maximise", nothing, QStringLiteral("x"), windowCommands(true, false),
         [](QWidget* w) { return w->isMaximized(); }},
        {"minimise", nothing, QStringLiteral("n"), windowCommands(true, true),
         [](QWidget* w) { return w->isMinimized(); }},
        {"restore a maximised window", [](QWidget* w) { w->showMaximized(); }, QStringLiteral("r"),
         windowCommands(false, true), [](QWidget* w) { return !w->isMaximized() && !w->isMinimized(); }},
        {"restore is disabled on a normal window", nothing, QStringLiteral("r"), windowCommands(false, true),
         [](QWidget* w) { return w->isVisible() && w->windowState() == Qt::WindowNoState; }},
        {"close", nothing, QStringLiteral("c"), windowCommands(false, true),
         [this](QWidget* w) { return !w->isVisible() && runtime().mainWindowClosed(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Form& form = loadMainForm();
        QWidget* window = widgetOf(form);
        ASSERT_NO_FATAL_FAILURE(activate(form));
        row.before(window);
        QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
        for (QChar key : row.keys) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "no menu open for " << key.toLatin1();
            QTest::keyClick(popup, letterKey(key));
        }
        EXPECT_TRUE(row.done(window));
        // Enabled commands follow the state the window is now in.
        EXPECT_EQ(outline(formWindow(form).systemMenu().items()), row.shownAfter + copySubmenu);
    }
}

// Every copy replaces the whole clipboard: what the other command left there
// must not linger.
TEST_F(SystemMenuTest, CopyCommandsFillTheClipboard)
{
    struct Row {
        const char* label;
        QString keys;  // typed into the menus opened by Alt+Space
        std::function<void(const QMimeData&, Form&)> check;
    };
    const Row rows[] = {
        {"テキスト: the text screen, 26 rows of 80 columns", QStringLiteral("yt"),
         [](const QMimeData& data, Form&) {
             EXPECT_FALSE(data.hasImage());
             const QStringList rows = data.text().split(QLatin1Char('\n'));
             ASSERT_EQ(rows.size(), 26);
             for (const QString& row : rows)
                 EXPECT_EQ(row, QString(80, QLatin1Char(' ')));
         }},
        {"テキスト/グラフィック: a bitmap and a recorded picture", QStringLiteral("ym"),
         [](const QMimeData& data, Form& form) {
             EXPECT_FALSE(data.hasText());
             ASSERT_TRUE(data.hasImage());
             const QImage image = qvariant_cast<QImage>(data.imageData());
             EXPECT_EQ(image.size(), toQSize(form.surface()->pictureSize()));
             EXPECT_EQ(image.pixel(100, 30) & 0xFFFFFF, 0x000000u);  // on the drawn line
             EXPECT_EQ(image.pixel(100, 40) & 0xFFFFFF, 0xFFFFFFu);

             const QByteArray svg = data.data(QStringLiteral("image/svg+xml"));
             ASSERT_FALSE(svg.isEmpty());
             QXmlStreamReader xml(svg);
             ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
             EXPECT_EQ(xml.name(), QStringLiteral("svg"));
             const QSize size = toQSize(form.surface()->pictureSize());
             EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")),
                       QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
             while (!xml.atEnd())
                 xml.readNext();
             EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Form& form = loadMainForm();
        runtime().line(20, 30, 300, 30);
        auto* stale = new QMimeData;
        stale->setText(QStringLiteral("stale"));
        stale->setImageData(QImage(3, 3, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(stale);

        ASSERT_NO_FATAL_FAILURE(activate(form));
        QTest::keyClick(widgetOf(form), Qt::Key_Space, Qt::AltModifier);
        for (QChar key : row.keys) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "no menu open for " << key.toLatin1();
            QTest::keyClick(popup, letterKey(key));
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        row.check(*data, form);
    }
}

}  // namespace
}  // namespace minaris::test
