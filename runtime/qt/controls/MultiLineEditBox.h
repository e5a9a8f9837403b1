#pragma once
// A multi-line edit box that types like the single-line EditBox (digits only,
// letters in one case) and, when it may not scroll, keeps its text to what the
// box can show: without sideways scrolling lines wrap at the box's width, and
// without downward scrolling a key or a paste that would need more lines than
// the box shows is refused. Whatever it may do, it holds as much text as an
// edit box's caption, typed or pasted.
#include <QPlainTextEdit>
#include <functional>

#include "runtime/qt/controls/TypingRules.h"

namespace minaris {

class MultiLineEditBox final : public QPlainTextEdit {
public:
    struct Behaviour {
        TypingRules typing;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool scrollsDown = false;
        bool scrollsSideways = false;
    };

    MultiLineEditBox(QWidget* parent, const Behaviour& behaviour);

    // Contents set by the program: no user edit.
    void setTextQuietly(const QString& text);

    // After each change that the user makes, once it has stood.
    std::function<void()> onUserEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    template <typename Edit>
    void editWithinBox(Edit edit);
    bool textFits() const;
    // The bytes that the text may still grow by, what is selected replaced.
    qsizetype roomLeft() const;
    void contentsChanged();

    Behaviour behaviour_;
    bool quiet_ = false;
    bool editing_ = false;
    bool changedWhileEditing_ = false;
};

}  // namespace minaris
