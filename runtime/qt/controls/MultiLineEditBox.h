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
    qsizetype roomLeft();
    // The text's bytes, counted along: a change that the box made itself,
    // of which it knew what would be taken out, adds what came in; any other
    // change (undo, a cut, the program's text) has the text counted anew
    // when the room is next asked for.
    qsizetype keptTextBytes();
    void expectReplacingSelection();
    void documentChanged(int position, int removed, int added);
    void contentsChanged();

    Behaviour behaviour_;
    bool quiet_ = false;
    bool editing_ = false;
    bool changedWhileEditing_ = false;
    qsizetype kept_ = -1;       // -1: not counted
    int characters_ = 0;        // the document's characters when counted
    int expectedRemoved_ = -1;  // the characters the edit under way takes out
    qsizetype expectedRemovedBytes_ = 0;
};

}  // namespace minaris
