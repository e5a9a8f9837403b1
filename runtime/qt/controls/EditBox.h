#pragma once
// A single-line edit box. With digits only, typed characters other than digits
// are refused while pasted text goes in unfiltered, as edit boxes of that kind
// have always behaved; upper- or lower-case boxes convert what is typed.
#include <QLineEdit>

namespace minaris {

class EditBox final : public QLineEdit {
public:
    enum class Case { AsTyped, Upper, Lower };

    EditBox(QWidget* parent, bool digitsOnly, Case letterCase);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The clipboard's text, as far as there is room for it.
    void pasteWithin();
    qsizetype roomLeft() const;

    bool digitsOnly_;
    Case case_;
};

}  // namespace minaris
