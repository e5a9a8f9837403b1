#include "runtime/qt/controls/TypingRules.h"

#include <QStyle>
#include <QValidator>
#include <algorithm>

#include "runtime/controls/CaptionBound.h"
#include "runtime/qt/text/Cp932.h"

namespace minaris {

namespace {

// Room a line edit keeps beside its text, and the cursor's width.
constexpr int lineEditSideMargin = 2;
constexpr int cursorWidth = 1;

class CaptionLimit : public QValidator {
public:
    explicit CaptionLimit(QLineEdit* edit) : QValidator(edit) { }

    State validate(QString& input, int&) const override
    {
        // Each character takes at least a byte, so a short text needs no count.
        if (input.size() <= qsizetype(mostCaptionBytes) / 2)
            return Acceptable;
        return keptBytes(input) <= qsizetype(mostCaptionBytes) ? Acceptable : Invalid;
    }
};

class WidthLimit final : public CaptionLimit {
public:
    explicit WidthLimit(QLineEdit* edit) : CaptionLimit(edit), edit_(edit) { }

    State validate(QString& input, int& position) const override
    {
        if (CaptionLimit::validate(input, position) == Invalid)
            return Invalid;
        const int frame =
            edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_) : 0;
        const QMargins margins = edit_->textMargins();
        const int room =
            edit_->width() - 2 * frame - margins.left() - margins.right() - 2 * lineEditSideMargin - cursorWidth;
        return edit_->fontMetrics().horizontalAdvance(input) <= room ? Acceptable : Invalid;
    }

private:
    QLineEdit* edit_;
};

// A character's bytes in code page 932: one for ASCII (two for a line's
// end, CR LF), else as the conversion gives it ('?' for one it lacks).
qsizetype characterBytes(QStringView character)
{
    if (character.size() == 1 && character.at(0).unicode() < 0x80)
        return character.at(0) == QLatin1Char('\n') ? 2 : 1;
    return qsizetype(toCp932(character.toString()).size());
}

qsizetype characterLength(const QString& text, qsizetype at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

}  // namespace

qsizetype keptBytes(const QString& text) { return qsizetype(toCp932(text).size()) + text.count(QLatin1Char('\n')); }

QString startWithin(const QString& text, qsizetype room)
{
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype length = characterLength(text, at);
        const qsizetype bytes = characterBytes(QStringView(text).mid(at, length));
        if (bytes > room)
            break;
        room -= bytes;
        at += length;
    }
    return text.left(at);
}

std::optional<QString> typedText(const QKeyEvent& event, const TypingRules& rules)
{
    QString typed = event.text();
    const bool printable =
        !typed.isEmpty() && typed.at(0).isPrint() && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!printable)
        return std::nullopt;
    // Of a key of several characters, the digits go in, as each would alone.
    if (rules.digitsOnly)
        typed.removeIf([](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
    switch (rules.letterCase) {
    case EditBox::Case::AsTyped: return typed;
    case EditBox::Case::Upper: return typed.toUpper();
    case EditBox::Case::Lower: return typed.toLower();
    }
    return typed;
}

qsizetype roomLeft(const QString& text, const QString& selected)
{
    return std::max<qsizetype>(0, qsizetype(mostCaptionBytes) - (keptBytes(text) - keptBytes(selected)));
}

namespace {

void replaceLimit(QLineEdit* edit, QValidator* limit)
{
    const QValidator* old = edit->validator();
    edit->setValidator(limit);
    delete old;
}

}  // namespace

void limitToCaption(QLineEdit* edit) { replaceLimit(edit, new CaptionLimit(edit)); }

void limitToWidth(QLineEdit* edit) { replaceLimit(edit, new WidthLimit(edit)); }

bool limitedToWidth(const QLineEdit& edit) { return dynamic_cast<const WidthLimit*>(edit.validator()) != nullptr; }

}  // namespace minaris
