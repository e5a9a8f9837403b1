#include "runtime/qt/controls/LabelWidget.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

// More than any label can show: a character is at least a few pixels wide.
constexpr std::size_t shownBytesLimit = 8192;

// What a label shows of a text longer than any label can show: its start,
// as the bytes given.
QString displayedStart(const Text& start)
{
    QString shown = fromCp932(start);
    if (shown.endsWith(QChar(0xFFFD)))
        shown.chop(1);  // a two-byte character cut in half
    return shown;
}

// Line ends as Qt draws them. A text without a carriage return (the order of
// operations, on every move) is spared the search for one.
QString withLineFeeds(QString shown)
{
    if (shown.contains(QLatin1Char('\r'))) {
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return shown;
}

// As assistive technology meets a label: a static text named by what it
// shows, as QLabel is.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return label()->spokenText();
        return QAccessibleWidget::text(kind);
    }

    // The widget that this label names, and the labels that name this one.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label()->labelFor()))
                found.append({named, QAccessible::Labelled});
        }
        if ((match & QAccessible::Label) && label()->parentWidget()) {
            for (QObject* sibling : label()->parentWidget()->children()) {
                auto* other = dynamic_cast<LabelWidget*>(sibling);
                if (!other || other->labelFor() != label())
                    continue;
                if (QAccessibleInterface* naming = QAccessible::queryAccessibleInterface(other))
                    found.append({naming, QAccessible::Label});
            }
        }
        return found;
    }

private:
    const LabelWidget* label() const { return static_cast<const LabelWidget*>(widget()); }
};

QAccessibleInterface* labelAccessible(const QString&, QObject* object)
{
    auto* label = dynamic_cast<LabelWidget*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace

LabelWidget::LabelWidget(QWidget* parent, Alignment alignment, bool showAmpersand, bool border)
    : QWidget(parent), alignment_(alignment), showAmpersand_(showAmpersand), border_(border)
{
    static const bool factoryInstalled = (QAccessible::installFactory(labelAccessible), true);
    (void)factoryInstalled;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::setText(SharedText text)
{
    // Without a screen reader listening, nothing is announced and nothing
    // of it costs the game's moves any time.
    const bool announced = QAccessible::isActive();
    const QString spokenBefore = announced ? spokenText() : QString();
    text_ = std::move(text);
    if (text_.size() <= shownBytesLimit) {
        shownStart_.clear();
        shown_ = withLineFeeds(minaris::shownText(text_.text()));
    } else {
        // The start alone, without the whole text made where it is made on
        // demand; converted again only when it changed, which a long order
        // of operations growing at its end does not.
        Text start = text_.part(0, shownBytesLimit);
        if (start != shownStart_) {
            shown_ = withLineFeeds(displayedStart(start));
            shownStart_ = std::move(start);
        }
    }
    update();
    if (announced)
        announceNameChange(spokenBefore);
}

void LabelWidget::setNameLead(const QString& lead)
{
    const QString spokenBefore = QAccessible::isActive() ? spokenText() : QString();
    nameLead_ = lead;
    if (QAccessible::isActive())
        announceNameChange(spokenBefore);
}

void LabelWidget::announceNameChange(const QString& before)
{
    if (spokenText() == before)
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString LabelWidget::spokenText() const
{
    QString spoken;
    spoken.reserve(shown_.size());
    for (qsizetype i = 0; i < shown_.size(); ++i) {
        // A mnemonic's "&" is not shown, and "&&" shows one.
        if (!showAmpersand_ && shown_[i] == QLatin1Char('&') && ++i == shown_.size())
            break;
        spoken += shown_[i];
    }
    spoken = spoken.trimmed();
    if (nameLead_.isEmpty() || spoken.isEmpty())
        return spoken;
    return nameLead_ + QStringLiteral(": ") + spoken;
}

void LabelWidget::setColors(QColor text, QColor background)
{
    textColor_ = text;
    background_ = background;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    QRect area = rect();
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    int flags = Qt::AlignTop;
    switch (alignment_) {
    case Alignment::WrappedLeft: flags |= Qt::AlignLeft | Qt::TextWordWrap; break;
    case Alignment::Left: flags |= Qt::AlignLeft; break;
    case Alignment::Centre: flags |= Qt::AlignHCenter | Qt::TextWordWrap; break;
    case Alignment::Right: flags |= Qt::AlignRight | Qt::TextWordWrap; break;
    }
    if (!showAmpersand_)
        flags |= Qt::TextShowMnemonic;
    painter.setPen(textColor_);
    painter.setFont(font());
    painter.drawText(area, flags, shown_);
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    // A label reports a click as the button goes down, and the second press of
    // a double click as the double click alone. The click is the label's own:
    // the form beneath sees none of it.
    event->accept();
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
}

}  // namespace minaris
