#include "runtime/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

namespace minaris {

namespace {

// One announcement: a notification named by its text, a child of the
// window's for the reader that asks for its parent, with no children and no
// place on the screen.
class Announcement final : public QObject {
public:
    Announcement(QWidget& window, const QString& text) : window_(&window), text_(text) { }

    QWidget* window() const { return window_; }
    const QString& text() const { return text_; }

private:
    QWidget* window_;
    QString text_;
};

class AnnouncementAccessible final : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) { }

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? announcement()->text() : QString();
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcement()->window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    Announcement* announcement() const { return static_cast<Announcement*>(object()); }
};

QAccessibleInterface* announcementAccessible(const QString&, QObject* object)
{
    auto* announcement = dynamic_cast<Announcement*>(object);
    return announcement ? new AnnouncementAccessible(announcement) : nullptr;
}

using namespace std::chrono_literals;

// Long enough for a screen reader to have spoken the window, its focus and
// the focus's description as the window became active; and how long a window
// that is shown but never made active (a compositor without a seat) waits.
constexpr auto afterActive = 1500ms;
constexpr auto afterShown = 5s;
// Whether the bridge has come up, asked this often until it has.
constexpr auto listening = 500ms;
constexpr int listeningTries = 60;

}  // namespace

// Watches the window until it has settled, then hands over the news held.
class Announcer::Settling final : public QObject {
public:
    Settling(Announcer& announcer, QWidget& window) : QObject(&window), announcer_(announcer)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && !activated_) {
            activated_ = true;
            QTimer::singleShot(afterActive, this, [this] { announcer_.settle(); });
        } else if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            QTimer::singleShot(afterShown, this, [this] { announcer_.settle(); });
        }
        return false;
    }

    // Until the bridge is up; false once it seems it never will be.
    bool waitForListener()
    {
        if (tries_++ >= listeningTries)
            return false;
        QTimer::singleShot(listening, this, [this] { announcer_.settle(); });
        return true;
    }

private:
    Announcer& announcer_;
    bool activated_ = false;
    bool shown_ = false;
    int tries_ = 0;
};

Announcer::Announcer(QWidget& window) : window_(window)
{
    static const bool factoryInstalled = (QAccessible::installFactory(announcementAccessible), true);
    (void)factoryInstalled;
    settling_ = new Settling(*this, window);
}

Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    if (settled_)
        say(text);
    else
        held_ = text;
}

void Announcer::settle()
{
    if (settled_)
        return;
    if (!QAccessible::isActive() && !held_.isEmpty() && settling_->waitForListener())
        return;
    settled_ = true;
    say(std::exchange(held_, QString()));
}

void Announcer::say(const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    recent_.push_back(std::make_unique<Announcement>(window_, text));
    QAccessibleEvent shown(recent_.back().get(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (recent_.size() > kept)
        recent_.pop_front();
}

}  // namespace minaris
