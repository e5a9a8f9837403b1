#include "runtime/qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>

#include "runtime/qt/FormWindow.h"
#include "runtime/qt/controls/QtControlPeer.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

class QtEventLoop final : public EventLoop {
public:
    void processPending() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
    void waitAndProcess() override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // Widgets made and never shown still have the events that Qt posts them
    // at creation; every widget destroyed with events pending searches all of
    // them, so thousands of widgets take seconds. Delivered first, they cost
    // one pass.
    void deliverQueued() override { QCoreApplication::sendPostedEvents(); }
};

class QtClipboard final : public Clipboard {
public:
    void setText(const Text& text) override { QGuiApplication::clipboard()->setText(fromCp932(text)); }
    Text text() const override { return toCp932(QGuiApplication::clipboard()->text()); }
};

class QtSound final : public Sound {
public:
    void beep() override { QApplication::beep(); }
};

class QtPlatform final : public Platform {
public:
    std::unique_ptr<WindowPeer> makeWindow(Form& form, const WindowStyle& style) override
    {
        return std::make_unique<FormWindow>(form, style);
    }
    std::unique_ptr<ControlPeer> makeControl(const ControlStyle& style, ControlListener& listener, WindowPeer& window,
                                             ControlPeer* frame) override
    {
        QWidget* parent = frame ? static_cast<QtControlPeer*>(frame)->widget() : &dynamic_cast<FormWindow&>(window);
        return makeControlPeer(style, listener, parent);
    }
    EventLoop& eventLoop() override { return eventLoop_; }
    Clipboard& clipboard() override { return clipboard_; }
    Sound& sound() override { return sound_; }
    const Translations& translations() const override { return qtTranslations(); }

private:
    QtEventLoop eventLoop_;
    QtClipboard clipboard_;
    QtSound sound_;
};

}  // namespace

Platform& qtPlatform()
{
    static QtPlatform platform;
    return platform;
}

}  // namespace minaris
