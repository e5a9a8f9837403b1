#include "runtime/qt/controls/TypingRules.h"

#include <QStyle>
#include <QValidator>

namespace minaris {

namespace {

// Room a line edit keeps beside its text, and the cursor's width.
constexpr int lineEditSideMargin = 2;
constexpr int cursorWidth = 1;

class WidthLimit final : public QValidator {
public:
    explicit WidthLimit(QLineEdit* edit) : QValidator(edit), edit_(edit) { }

    State validate(QString& input, int&) const override
    {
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

}  // namespace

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

void limitToWidth(QLineEdit* edit) { edit->setValidator(new WidthLimit(edit)); }

}  // namespace minaris
