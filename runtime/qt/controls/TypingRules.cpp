#include "runtime/qt/controls/TypingRules.h"

#include <QStyle>
#include <QValidator>
#include <algorithm>

#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/EditTextBound.h"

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

// The box's text as the runtime's core measures it.
std::u16string_view unitsOf(const QString& text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

}  // namespace

qsizetype keptBytes(const QString& text) { return qsizetype(keptTextBytes(unitsOf(text))); }

QString startWithin(const QString& text, qsizetype room)
{
    return text.left(qsizetype(unitsWithin(unitsOf(text), std::size_t(std::max<qsizetype>(0, room)))));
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
    return qsizetype(editRoomLeft(std::size_t(keptBytes(text)), std::size_t(keptBytes(selected))));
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
