#include "runtime/qt/controls/LabelWidget.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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

bool wholeTextsLaidOut = false;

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
    ++textsGiven_;
    if (text_.size() <= shownBytesLimit) {
        shownStart_.clear();
        shown_ = withLineFeeds(minaris::shownText(text_.text()));
        drawnMade_ = false;
    } else {
        // The start alone, without the whole text made where it is made on
        // demand; converted again only when it changed, which a long order
        // of operations growing at its end does not.
        Text start = text_.part(0, shownBytesLimit);
        if (start != shownStart_) {
            shown_ = withLineFeeds(displayedStart(start));
            drawnMade_ = false;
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

void LabelWidget::layOutWholeTexts(bool whole) { wholeTextsLaidOut = whole; }

QRect LabelWidget::textArea() const { return border_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

int LabelWidget::textFlags() const
{
    int flags = Qt::AlignTop;
    switch (alignment_) {
    case Alignment::WrappedLeft: flags |= Qt::AlignLeft | Qt::TextWordWrap; break;
    case Alignment::Left: flags |= Qt::AlignLeft; break;
    case Alignment::Centre: flags |= Qt::AlignHCenter | Qt::TextWordWrap; break;
    case Alignment::Right: flags |= Qt::AlignRight | Qt::TextWordWrap; break;
    }
    if (!showAmpersand_)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString LabelWidget::drawnText()
{
    makeDrawn();
    return wholeTextsLaidOut ? shown_ : drawn_;
}

QFont LabelWidget::drawnFont()
{
    makeDrawn();
    return fittedFont_;
}

void LabelWidget::makeDrawn()
{
    const QRect area = textArea();
    if (drawnMade_ && drawnSize_ == area.size() && drawnFont_ == font() && drawnWhole_ == wholeTextsLaidOut)
        return;
    drawn_ = wholeTextsLaidOut ? shown_ : fittedStart(area);
    drawnMade_ = true;
    drawnSize_ = area.size();
    drawnFont_ = font();
    drawnWhole_ = wholeTextsLaidOut;
    fittedFont_ = condensedToFit(area);
}

// A text of one line that is wider than the area, but by no more than the
// narrowest fit allows, is drawn in the label's font condensed horizontally:
// the stretch is the proportion of the two widths, and a step narrower while
// the line, measured as it is drawn, still runs past the area. Any other text
// (one that fits, one of several lines, one that would be condensed past
// recognition) is drawn in the label's font, exactly as ever. The decision is
// made on the whole shown text, so the start drawn of a long text has the
// pixels of the whole. Only the caption the label was made with, the form's
// design, is fitted: a text the program puts in later (the order of
// operations, growing with every move) is drawn as it always was, so that it
// never narrows and then jumps back to full width as it grows.
QFont LabelWidget::condensedToFit(const QRect& area) const
{
    const QFont plain = font();
    if (textsGiven_ > 1 || shown_.isEmpty() || !shownStart_.empty() || shown_.contains(QLatin1Char('\n')) || area.width() <= 0)
        return plain;
    const int flags = textFlags();
    const QRectF unbounded(0, 0, area.width(), 1e6);
    const auto lineWidth = [&](const QFont& font, const QString& line, bool* oneLine) {
        const QFontMetricsF metrics(font, this);
        const QRectF bounds = metrics.boundingRect(unbounded, flags, line);
        if (oneLine)
            *oneLine = bounds.height() < 1.5 * metrics.lineSpacing();
        return bounds.width();
    };
    const qreal widest = area.width() * 100.0 / narrowestFit;
    bool oneLine = false;
    // The start laid out first: a long text whose start alone is too wide,
    // or already wraps, is not measured whole.
    if (drawn_.size() < shown_.size()) {
        const qreal start = lineWidth(plain, drawn_, &oneLine);
        if (!oneLine || start > widest)
            return plain;
    }
    const qreal natural = lineWidth(plain, shown_, &oneLine);
    if (!oneLine || natural <= area.width() || natural > widest)
        return plain;
    // The label's font may be a stand-in already narrowed to its face's width.
    const int base = plain.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : plain.stretch();
    const int floorStretch = std::max(1, base * narrowestFit / 100);
    QFont condensed = plain;
    for (int stretch = std::min(base - 1, int(std::floor(base * area.width() / natural))); stretch >= floorStretch;
         --stretch) {
        condensed.setStretch(stretch);
        if (lineWidth(condensed, shown_, nullptr) <= area.width())
            return condensed;
    }
    return plain;
}

// The shortest start of the shown text, among starts twice as long each time,
// that lays out the lines that can show as the whole text does. Lines are
// drawn from the top and their glyphs from the left, and what falls outside
// the area is clipped away; a start serves when, laid out alone,
// - two whole lines of it begin below the area: the lines above were broken
//   where the whole text breaks them, each at the last chance before the
//   width that the text after it cannot move; or
// - its last line runs on far past the area's right side, with no chance of
//   a break before that, and either reaches below the area or is the whole
//   text's last line (the rest of the text letters and digits alone, which
//   no line breaks between, as the order of operations is): the whole text's
//   line goes on from there, with nothing after it that can show.
// Centred and right-aligned lines move with their length, and mnemonic marks
// and tabs are laid out otherwise than as they stand; and a character beyond
// plain ASCII can have its glyph from a fallback font that is chosen with
// characters far after it in view (a Japanese text ending in a replacement
// character is drawn in another font from its first glyph on): those texts
// are drawn whole.
QString LabelWidget::fittedStart(const QRect& area) const
{
    if (alignment_ != Alignment::WrappedLeft && alignment_ != Alignment::Left)
        return shown_;
    for (QChar c : shown_) {
        const char16_t code = c.unicode();
        if ((code < u' ' && code != u'\n') || code > u'~' || (!showAmpersand_ && code == u'&'))
            return shown_;
    }
    // The first start tried is longer than this whatever the font (the area
    // is at least two pixels narrower than nothing, the rest of the measure
    // is not negative): a text no longer is drawn whole without a look at
    // the font, which for an empty label would be set up for nothing.
    constexpr qsizetype shortestStart = 14;
    if (shown_.size() <= shortestStart)
        return shown_;
    const QFontMetricsF metrics(font());
    const qreal beyond = 4 * metrics.maxWidth() + metrics.height();
    // The first start tried fills one line and runs past it as far as the
    // second rule asks, in characters of average width.
    const qsizetype first = qsizetype((area.width() + beyond) / std::max<qreal>(1, metrics.averageCharWidth())) + 16;
    const bool wrapped = alignment_ == Alignment::WrappedLeft;
    const auto unbrokenFrom = [&](qsizetype from) {
        for (qsizetype i = from; i < shown_.size(); ++i) {
            const char16_t c = shown_[i].unicode();
            const bool alphanumeric = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
            if (c == u'\n' || (wrapped && !alphanumeric))
                return false;
        }
        return true;
    };
    QTextOption option;
    option.setWrapMode(wrapped ? QTextOption::WordWrap : QTextOption::ManualWrap);
    for (qsizetype length = first; length < shown_.size(); length *= 2) {
        QString start = shown_.left(length);
        QString laidOut = start;
        laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(laidOut, font());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        int linesBelow = 0;
        QTextLine last;
        for (QTextLine line = layout.createLine(); line.isValid() && linesBelow < 2; line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
            if (line.y() >= area.height())
                ++linesBelow;
            last = line;
        }
        layout.endLayout();
        if (linesBelow >= 2)
            return start;
        if (last.isValid() && last.naturalTextWidth() > area.width() + beyond &&
            (last.y() + last.height() >= area.height() || unbrokenFrom(last.textStart())))
            return start;
    }
    return shown_;
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QString drawn = drawnText();
    painter.setPen(textColor_);
    painter.setFont(drawnFont());
    painter.drawText(textArea(), textFlags(), drawn);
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
