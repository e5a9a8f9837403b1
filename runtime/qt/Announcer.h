#pragma once
// News for screen readers, spoken unasked: a short text about what the
// program just did. The desktop's accessibility bus of Qt 6.4 carries no
// announcement event, and a screen reader such as Orca leaves name changes of
// labels unspoken; what it does speak at once is a notification that is
// shown. So each announcement is an object of its own that exists only for
// assistive technology (nothing on the screen), of the notification role,
// named by its text, and shown once. Each has its own object so that a reader
// that asks for the name a moment later hears that announcement's text, not
// a newer one's.
//
// News given before the window has settled waits for it: a screen reader
// speaks a window as it first becomes active, breaking off what it was saying,
// and the desktop's accessibility bridge may come up after the program has
// started. So the latest news given until a moment after the window first
// became active (or, should it never, a while after it was first shown) is
// said then, once assistive technology listens.
#include <QString>
#include <deque>
#include <memory>

class QObject;
class QWidget;

namespace minaris {

class Announcer {
public:
    // window is the one whose news they are; the objects are its for the
    // screen reader, though the window does not list them among its children.
    explicit Announcer(QWidget& window);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Without assistive technology listening, nothing is made.
    void announce(const QString& text);

private:
    class Settling;
    void settle();
    void say(const QString& text);

    // The objects of the latest announcements, the newest last; older ones
    // are let go, long after any reader has asked for their text.
    static constexpr std::size_t kept = 16;

    QWidget& window_;
    std::deque<std::unique_ptr<QObject>> recent_;
    bool settled_ = false;
    QString held_;  // the latest news given before the window settled
    Settling* settling_;  // owned by window_
};

}  // namespace minaris
