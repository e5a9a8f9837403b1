#include "tools/script/qt/QtScriptTarget.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "runtime/FormObjects.h"
#include "runtime/qt/CommandMenu.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/SystemMenu.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/DeferredWidget.h"

namespace minaris::script {

namespace {

QString qString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The widget itself, not a stand-in for it (a list or combo box not shown
// yet).
QWidget* widgetFor(Control& control) { return realWidget(widgetOf(control)); }

void leftClick(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

void keyChord(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

// A key press for one character, with the key code a keyboard would give it.
void typeCharacter(QWidget* widget, QChar c)
{
    Qt::Key key = Qt::Key_unknown;
    if (c.isDigit() && c.unicode() < 128)
        key = Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    else if (c.isLetter() && c.unicode() < 128)
        key = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
    else if (c == QLatin1Char(' '))
        key = Qt::Key_Space;
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
}

// The window made the one the keyboard goes to, as a click on it would make it
// on a desktop. A compositor without a seat (a headless one) never gives it the
// keyboard's focus, and without that Qt has no focus widget and fires no
// shortcut; the offscreen platform and an X server activate a window
// themselves, and then this changes nothing.
void takeKeyboardFocus(QWidget* window)
{
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

// The control focused in its window, which has the keyboard, and its text
// selected whole.
QWidget* focusedAndSelected(Control& control)
{
    QWidget* widget = widgetFor(control);
    takeKeyboardFocus(widget->window());
    widget->setFocus(Qt::OtherFocusReason);
    keyChord(widget, Qt::Key_A, Qt::ControlModifier);
    return widget;
}

// Where the keyboard's keys go now, as Qt delivers them: to a widget that
// grabs the keyboard, an open pop-up menu, the focus, or else the window.
QWidget* keyTarget(QWidget* window)
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return window;
}

MenuChoice choiceOf(SystemMenu::Choice choice)
{
    switch (choice) {
    case SystemMenu::Choice::Done: return MenuChoice::Done;
    case SystemMenu::Choice::Unknown: return MenuChoice::Unknown;
    case SystemMenu::Choice::Disabled: return MenuChoice::Disabled;
    }
    return MenuChoice::Unknown;
}

}  // namespace

void QtScriptTarget::click(Control& control) { leftClick(widgetFor(control)); }

void QtScriptTarget::doubleClick(Control& control)
{
    QWidget* widget = widgetFor(control);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Into a text box, each run of printable characters goes as one key that
// carries them all, as an input method gives a word: the box types it as it
// would each of them, and a long text takes time in proportion to its length.
// Any other character, and every character for any other widget, goes as a
// key of its own.
void QtScriptTarget::type(Control& control, std::string_view text)
{
    QWidget* widget = focusedAndSelected(control);
    const QString typed = qString(text);
    const bool textBox = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    for (qsizetype at = 0; at < typed.size();) {
        qsizetype end = at;
        while (textBox && end < typed.size() && typed[end].isPrint())
            ++end;
        if (end - at > 1) {
            const QString run = typed.mid(at, end - at);
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, run, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, run, Qt::NoModifier);
            at = end;
        } else {
            typeCharacter(widget, typed[at++]);
        }
    }
}

void QtScriptTarget::paste(Control& control, std::string_view text)
{
    QWidget* widget = focusedAndSelected(control);
    QGuiApplication::clipboard()->setText(qString(text));
    keyChord(widget, Qt::Key_V, Qt::ControlModifier);
}

void QtScriptTarget::clear(Control& control) { keyChord(focusedAndSelected(control), Qt::Key_Delete); }

void QtScriptTarget::pressKeys(Form& window, const std::vector<KeyChord>& chords)
{
    QWidget* widget = widgetOf(window);
    if (!QApplication::activePopupWidget())
        takeKeyboardFocus(widget);
    // The core's key numbers are Qt's own.
    for (const KeyChord chord : chords)
        QTest::keyClick(keyTarget(widget), Qt::Key(chord.key), Qt::KeyboardModifiers(int(chord.modifiers)));
}

void QtScriptTarget::close(Form& window) { widgetOf(window)->close(); }

void QtScriptTarget::hide(Form& window) { widgetOf(window)->showMinimized(); }

void QtScriptTarget::show(Form& window)
{
    // Back as it was before: a maximised window comes back maximised.
    QWidget* widget = widgetOf(window);
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
}

void QtScriptTarget::resize(Form& window, int outerWidth, int outerHeight)
{
    widgetOf(window)->resize(std::max(0, outerWidth - Form::outerWidthFor(0)),
                             std::max(0, outerHeight - Form::outerHeightFor(0)));
}

bool QtScriptTarget::shot(Form& window, const std::string& file)
{
    // A window may have no client area at all, which no picture can show: it
    // is written as one transparent pixel.
    QPixmap picture = widgetOf(window)->grab();
    if (picture.isNull()) {
        picture = QPixmap(1, 1);
        picture.fill(Qt::transparent);
    }
    return picture.save(qString(file), "PNG");
}

ClipboardState QtScriptTarget::clipboard()
{
    ClipboardState state;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
        if (data->hasText())
            state.text = data->text().toStdString();
        for (const QString& format : data->formats())
            state.formats.push_back(format.toStdString());
    }
    return state;
}

// The screen the window is on, as Qt reports it: the platform, the resolution
// the display's size in millimetres gives, Qt's logical resolution, and the
// device pixel ratio that enlarges the window.
JsonObject QtScriptTarget::screen(Form& window)
{
    const QWidget* widget = widgetOf(window);
    JsonObject screen{{"platform", QGuiApplication::platformName().toStdString()}};
    if (const QScreen* shown = widget->screen()) {
        screen.insert("physicalDpi", double(shown->physicalDotsPerInchY()));
        screen.insert("logicalDpi", double(shown->logicalDotsPerInchY()));
        screen.insert("devicePixelRatio", double(widget->devicePixelRatioF()));
    }
    return screen;
}

std::vector<SystemMenuItem> QtScriptTarget::systemMenu(Form& window) { return formWindow(window).systemMenu().items(); }

MenuChoice QtScriptTarget::chooseSystemCommand(Form& window, std::string_view text)
{
    return choiceOf(formWindow(window).systemMenu().choose(qString(text)));
}

std::vector<GameMenuItem> QtScriptTarget::gameMenu(Form& window)
{
    std::vector<GameMenuItem> items;
    for (const CommandMenuItem& item : formWindow(window).commandMenu().items()) {
        GameMenuItem shown{item.separator, item.text.toStdString(), {}, item.enabled};
        for (const QString& keys : item.keys)
            shown.keys.push_back(keys.toStdString());
        items.push_back(std::move(shown));
    }
    return items;
}

MenuChoice QtScriptTarget::chooseGameCommand(Form& window, std::string_view text)
{
    return choiceOf(formWindow(window).commandMenu().choose(qString(text)));
}

}  // namespace minaris::script
