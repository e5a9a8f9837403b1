#include "tools/script/ScriptDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "runtime/qt/CommandMenu.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/SystemMenu.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"
#include "tools/script/JsonStream.h"

namespace minaris::script {

namespace {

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

QJsonArray messagesAsJson(const std::vector<Message>& messages)
{
    QJsonArray array;
    for (const Message& m : messages)
        array.append(QJsonObject{{QStringLiteral("caption"), QString::fromStdString(m.caption)},
                                 {QStringLiteral("text"), QString::fromStdString(m.text)}});
    return array;
}

QJsonArray menuAsJson(const std::vector<SystemMenuItem>& items)
{
    QJsonArray array;
    for (const SystemMenuItem& item : items) {
        switch (item.kind) {
        case SystemMenuItem::Kind::Command: array.append(shownText(item.text)); break;
        case SystemMenuItem::Kind::Separator: array.append(QStringLiteral("-")); break;
        case SystemMenuItem::Kind::Submenu:
            array.append(QJsonObject{{QStringLiteral("text"), shownText(item.text)},
                                     {QStringLiteral("items"), menuAsJson(item.items)}});
            break;
        }
    }
    return array;
}

QJsonArray commandsAsJson(const std::vector<CommandMenuItem>& items)
{
    QJsonArray array;
    for (const CommandMenuItem& item : items) {
        if (item.separator) {
            array.append(QStringLiteral("-"));
            continue;
        }
        QJsonObject command{{QStringLiteral("text"), item.text}, {QStringLiteral("enabled"), item.enabled}};
        if (!item.keys.isEmpty())
            command.insert(QStringLiteral("keys"), QJsonArray::fromStringList(item.keys));
        array.append(command);
    }
    return array;
}

QJsonObject clipboardAsJson()
{
    QJsonValue text = QJsonValue::Null;
    QJsonArray formats;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
        if (data->hasText())
            text = data->text();
        for (const QString& format : data->formats())
            formats.append(format);
    }
    return {{QStringLiteral("text"), text}, {QStringLiteral("formats"), formats}};
}

// The screen the window is on, as Qt reports it: the platform, the resolution
// the display's size in millimetres gives, Qt's logical resolution, and the
// device pixel ratio that enlarges the window.
QJsonObject screenAsJson(const QWidget* window)
{
    QJsonObject screen{{QStringLiteral("platform"), QGuiApplication::platformName()}};
    if (const QScreen* shown = window->screen()) {
        screen.insert(QStringLiteral("physicalDpi"), shown->physicalDotsPerInchY());
        screen.insert(QStringLiteral("logicalDpi"), shown->logicalDotsPerInchY());
        screen.insert(QStringLiteral("devicePixelRatio"), window->devicePixelRatioF());
    }
    return {{QStringLiteral("screen"), screen}};
}

void printLine(std::FILE* output, const QJsonObject& line)
{
    std::fprintf(output, "%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(output);
}

}  // namespace

ScriptDriver::ScriptDriver(std::vector<Step> steps, Clock& clock, RecordedMessages& messages, std::FILE* output)
    : steps_(std::move(steps)), clock_(clock), messages_(messages), output_(output)
{
}

void ScriptDriver::applyLeadingClockSteps()
{
    while (next_ < steps_.size() && steps_[next_].kind == StepKind::Clock)
        clock_.fix(toCp932(steps_[next_++].argument));
}

void ScriptDriver::runNextStep(FormsRuntime& runtime)
{
    if (next_ >= steps_.size()) {
        if (Form* form = runtime.mainForm())
            widgetOf(*form)->close();
        return;
    }
    run(steps_[next_++], runtime);
}

void ScriptDriver::fail(const Step& step, const QString& problem)
{
    std::fprintf(stderr, "line %d: %s\n", step.lineNumber, problem.toUtf8().constData());
    throw ProgramEnd{2};
}

QWidget* ScriptDriver::widgetFor(const Step& step, const QString& name, FormsRuntime& runtime)
{
    Control* control = runtime.mainForm() ? runtime.mainForm()->controls().find(toCp932(name)) : nullptr;
    if (!control)
        fail(step, QStringLiteral("no control named %1").arg(name));
    // The widget itself, not a stand-in for it (a list or combo box not
    // shown yet).
    return realWidget(widgetOf(*control));
}

void ScriptDriver::run(const Step& step, FormsRuntime& runtime)
{
    switch (step.kind) {
    case StepKind::Clock: clock_.fix(toCp932(step.argument)); break;
    case StepKind::Press:
    case StepKind::Click: leftClick(widgetFor(step, step.names[0], runtime)); break;
    case StepKind::Burst:
        for (const QString& name : step.names)
            leftClick(widgetFor(step, name, runtime));
        break;
    case StepKind::DoubleClick: {
        QWidget* widget = widgetFor(step, step.names[0], runtime);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        break;
    }
    case StepKind::Type: {
        QWidget* widget = widgetFor(step, step.names[0], runtime);
        takeKeyboardFocus(widget->window());
        widget->setFocus(Qt::OtherFocusReason);
        keyChord(widget, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : step.argument)
            typeCharacter(widget, c);
        break;
    }
    case StepKind::Paste: {
        QWidget* widget = widgetFor(step, step.names[0], runtime);
        takeKeyboardFocus(widget->window());
        widget->setFocus(Qt::OtherFocusReason);
        keyChord(widget, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(step.argument);
        keyChord(widget, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case StepKind::Clear: {
        QWidget* widget = widgetFor(step, step.names[0], runtime);
        takeKeyboardFocus(widget->window());
        widget->setFocus(Qt::OtherFocusReason);
        keyChord(widget, Qt::Key_A, Qt::ControlModifier);
        keyChord(widget, Qt::Key_Delete);
        break;
    }
    case StepKind::Dump: dump(runtime); break;
    case StepKind::Shot: {
        // A window may have no client area at all, which no picture can
        // show: it is written as one transparent pixel.
        QPixmap picture = widgetOf(*runtime.mainForm())->grab();
        if (picture.isNull()) {
            picture = QPixmap(1, 1);
            picture.fill(Qt::transparent);
        }
        if (!picture.save(step.argument, "PNG"))
            fail(step, QStringLiteral("cannot write %1").arg(step.argument));
        break;
    }
    case StepKind::Close: widgetOf(*runtime.mainForm())->close(); break;
    case StepKind::Menu:
        printLine(output_,
                  {{QStringLiteral("menu"), menuAsJson(formWindow(*runtime.mainForm()).systemMenu().items())}});
        break;
    case StepKind::Choose:
        switch (formWindow(*runtime.mainForm()).systemMenu().choose(step.argument)) {
        case SystemMenu::Choice::Done: break;
        case SystemMenu::Choice::Unknown: fail(step, QStringLiteral("no menu command %1").arg(step.argument));
        case SystemMenu::Choice::Disabled: fail(step, QStringLiteral("menu command %1 is disabled").arg(step.argument));
        }
        break;
    case StepKind::Commands:
        printLine(
            output_,
            {{QStringLiteral("commands"), commandsAsJson(formWindow(*runtime.mainForm()).commandMenu().items())}});
        break;
    case StepKind::Command:
        switch (formWindow(*runtime.mainForm()).commandMenu().choose(step.argument)) {
        case CommandMenu::Choice::Done: break;
        case CommandMenu::Choice::Unknown: fail(step, QStringLiteral("no game menu command %1").arg(step.argument));
        case CommandMenu::Choice::Disabled:
            fail(step, QStringLiteral("game menu command %1 is disabled").arg(step.argument));
        }
        break;
    case StepKind::Clipboard: printLine(output_, clipboardAsJson()); break;
    case StepKind::Screen: printLine(output_, screenAsJson(widgetOf(*runtime.mainForm()))); break;
    case StepKind::Resize:
        widgetOf(*runtime.mainForm())
            ->resize(std::max(0, step.width - Form::outerWidthFor(0)),
                     std::max(0, step.height - Form::outerHeightFor(0)));
        break;
    case StepKind::Hide: widgetOf(*runtime.mainForm())->showMinimized(); break;
    case StepKind::Key:
        // Each chord as a press and release with its modifiers pressed around
        // it, sent where the keyboard goes by then: a chord may open a menu.
        if (!QApplication::activePopupWidget())
            takeKeyboardFocus(widgetOf(*runtime.mainForm()));
        for (const QKeyCombination chord : step.keys) {
            QTest::keyClick(keyTarget(widgetOf(*runtime.mainForm())), chord.key(), chord.keyboardModifiers());
        }
        break;
    case StepKind::Show: {
        // Back as it was before: a maximised window comes back maximised.
        QWidget* window = widgetOf(*runtime.mainForm());
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        break;
    }
    }
}

void ScriptDriver::dump(FormsRuntime& runtime)
{
    // The line that a JSON object {"beeps", "controls", "messages"} gives,
    // written a piece at a time: a caption can be millions of bytes long.
    // An object keeps its keys in its own order and the last value of a name
    // given twice; an object of each name's control number keeps both.
    QJsonObject controlOfName;
    std::vector<SharedText> captions;
    // As the player sees them: an edit box shows what was typed, every other
    // control its caption in the language in use.
    std::vector<bool> translated;
    if (Form* form = runtime.mainForm()) {
        for (const auto& control : form->controls()) {
            controlOfName.insert(fromCp932(control->name()), qint64(captions.size()));
            captions.push_back(control->sharedCaption());
            translated.push_back(control->kind() != ObjectKind::Edit);
        }
    }
    std::fprintf(output_, "{\"beeps\":%s,\"controls\":{", compactJson(runtime.beepCount()).constData());
    for (auto named = controlOfName.constBegin(); named != controlOfName.constEnd(); ++named) {
        if (named != controlOfName.constBegin())
            std::fputc(',', output_);
        std::fprintf(output_, "%s:", compactJson(named.key()).constData());
        const std::size_t index = std::size_t(named.value().toInteger());
        // A caption made on demand is the game's operations, digits that
        // no language translates: it is written as it is made.
        const SharedText& caption = captions[index];
        if (caption.madeOnDemand())
            writeJsonText(output_, caption);
        else if (std::optional<QString> shown = translated[index] ? translation(caption.text()) : std::nullopt)
            std::fputs(compactJson(*shown).constData(), output_);
        else
            writeJsonString(output_, caption.text());
    }
    std::fprintf(output_, "},\"messages\":%s}\n", compactJson(messagesAsJson(messages_.messages())).constData());
    std::fflush(output_);
    dumpedMessages_ = messages_.messages().size();
}

void ScriptDriver::reportUndumpedMessages()
{
    if (messages_.messages().size() == dumpedMessages_)
        return;
    const QJsonObject line{{QStringLiteral("messages"), messagesAsJson(messages_.messages())}};
    std::fprintf(output_, "%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(output_);
    dumpedMessages_ = messages_.messages().size();
}

}  // namespace minaris::script
