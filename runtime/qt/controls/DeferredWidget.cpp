#include "runtime/qt/controls/DeferredWidget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

namespace minaris {

namespace {

// A screen reader finds a stand-in as the control it stands for: of the real
// widget's role, texts, states and interfaces (its text, its actions), made
// if need be, with no child of its own; the window's controls are its
// children as they would be without stand-ins. The real widget's own events
// (its focus, its caret, its selection) come from the real widget, whose
// parent is the stand-in: asked for the real widget's place, the stand-in owns
// to it, or a reader takes it for a dead object and drops what it says.
class StandInAccessible final : public QAccessibleWidget {
public:
    explicit StandInAccessible(DeferredWidget& standIn) : QAccessibleWidget(&standIn), standIn_(standIn) { }

    QAccessible::Role role() const override { return real()->role(); }
    QString text(QAccessible::Text t) const override { return real()->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { real()->setText(t, text); }
    QAccessible::State state() const override { return real()->state(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && standIn_.isMade() && child->object() == standIn_.real() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override { return real()->interface_cast(type); }

private:
    QAccessibleInterface* real() const { return QAccessible::queryAccessibleInterface(standIn_.real()); }

    DeferredWidget& standIn_;
};

QAccessibleInterface* standInAccessible(const QString&, QObject* object)
{
    if (auto* standIn = dynamic_cast<DeferredWidget*>(object))
        return new StandInAccessible(*standIn);
    return nullptr;
}

}  // namespace

DeferredWidget::DeferredWidget(QWidget* parent, std::function<QWidget*(DeferredWidget&)> make)
    : QWidget(parent), make_(std::move(make))
{
    // The real widget covers every pixel, so stand-ins covered by others are
    // never painted, and so never made.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool spoken = [] {
        QAccessible::installFactory(standInAccessible);
        return true;
    }();
    (void)spoken;
}

QWidget* DeferredWidget::real()
{
    if (!real_) {
        makeHidden();
        real_->show();
    }
    return real_;
}

void DeferredWidget::makeHidden()
{
    if (!real_) {
        real_ = make_(*this);
        make_ = nullptr;
        real_->setGeometry(rect());
        setFocusProxy(real_);
        copyCursor();
        if (!accessibleName().isEmpty())
            real_->setAccessibleName(accessibleName());
        if (!accessibleDescription().isEmpty())
            real_->setAccessibleDescription(accessibleDescription());
    }
}

void DeferredWidget::paintEvent(QPaintEvent* event)
{
    // Made during this paint, the real widget comes too late to paint itself
    // in it: it paints the part asked for into the stand-in this once. Only
    // that part, the window's visible share of it: a picture of the whole
    // widget would cost memory in proportion to its declared size, which a
    // description may make 32767 pixels square.
    //
    // It is painted while still hidden: a visible widget's picture first
    // brings every widget of the window up to date, the window's hidden
    // menus included, which then lay out all their items in fonts that
    // nothing draws yet; a hidden one's only the widgets that show.
    if (real_)
        return;
    makeHidden();
    const QRect part = event->rect() & rect();
    {
        QPainter painter(this);
        real_->render(&painter, part.topLeft(), QRegion(part));
    }
    real_->show();
}

bool DeferredWidget::event(QEvent* event)
{
    // Keys sent to the stand-in itself are the real widget's: it takes the
    // focus in the stand-in's place. A key that the real widget leaves goes
    // on from it to the stand-in and the stand-in's parents, as any key does,
    // and so once only.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        if (!forwarding_) {
            forwarding_ = true;
            QCoreApplication::sendEvent(real(), event);
            forwarding_ = false;
            event->accept();
            return true;
        }
        break;
    case QEvent::FocusIn:
        // A stand-in that may take the focus (an edit box's) gives it to its
        // real widget, made for it: what takes the focus is typed into next.
        if (!real_) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            real()->setFocus(reason);
            return true;
        }
        break;
    case QEvent::CursorChange: copyCursor(); break;
    default: break;
    }
    return QWidget::event(event);
}

void DeferredWidget::copyCursor()
{
    // The control's cursor is set on the stand-in; a real widget that sets
    // its own (an edit box's I-beam) would hide it.
    if (real_ && testAttribute(Qt::WA_SetCursor))
        real_->setCursor(cursor());
}

void DeferredWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (real_)
        real_->setGeometry(rect());
}

QWidget* realWidget(QWidget* widget)
{
    if (auto* deferred = dynamic_cast<DeferredWidget*>(widget))
        return deferred->real();
    return widget;
}

}  // namespace minaris
