#include "runtime/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QObject>
#include <QWidget>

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

}  // namespace

Announcer::Announcer(QWidget& window) : window_(window)
{
    static const bool factoryInstalled = (QAccessible::installFactory(announcementAccessible), true);
    (void)factoryInstalled;
}

Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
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
