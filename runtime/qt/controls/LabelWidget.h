#pragma once
// A static text: its whole rectangle in the background colour, its text in the
// text colour. The game's texts can be millions of bytes long (the answer to a
// large count), so only as much as the label can show is laid out.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "runtime/text/SharedText.h"

namespace minaris {

class LabelWidget final : public QWidget {
public:
    enum class Alignment { WrappedLeft, Left, Centre, Right };

    LabelWidget(QWidget* parent, Alignment alignment, bool showAmpersand, bool border);

    void setText(SharedText text);
    const Text& text() const { return text_.text(); }
    const SharedText& sharedText() const { return text_; }
    void setColors(QColor text, QColor background);

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

    // The part of the text that is laid out, as shown.
    QString shownText() const { return shown_; }
    // The start of the shown text that is drawn: as much as can show in the
    // label's rectangle, the pixels the same as the whole would make.
    QString drawnText();
    // The font the text is drawn in: the label's own, or, for the caption
    // the label was made with when it is one line a little wider than the
    // label, the same condensed horizontally just enough for the line to fit.
    QFont drawnFont();
    // The narrowest a line is condensed to, in percent of its width: a line
    // that would need more is drawn as wide as it is and clipped.
    static constexpr int narrowestFit = 70;
    // For tests that compare pictures: every label lays out the whole of
    // what it shows.
    static void layOutWholeTexts(bool whole);
    // What assistive technology reads as the label's name: the shown text
    // without mnemonic marks, blanks and line ends around it, after the lead
    // when there is one and the label shows anything. A change is announced
    // as a change of the name.
    QString spokenText() const;
    // A lead for the name that says what the text is ("最新"), for labels
    // whose place on the window says it to the eye.
    void setNameLead(const QString& lead);

    // The widget that this label names, for assistive technology.
    void setLabelFor(QWidget* widget) { labelFor_ = widget; }
    QWidget* labelFor() const { return labelFor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void announceNameChange(const QString& before);
    QRect textArea() const;
    int textFlags() const;
    QString fittedStart(const QRect& area) const;
    QFont condensedToFit(const QRect& area) const;
    void makeDrawn();

    SharedText text_;
    QString nameLead_;
    QPointer<QWidget> labelFor_;
    QString shown_;
    Text shownStart_;  // the bytes that shown_ was made of, for a text longer than a label shows
    QString drawn_;
    bool drawnMade_ = false;
    QSize drawnSize_;  // of the area and
    QFont drawnFont_;  // in the font that drawn_ was fitted to
    bool drawnWhole_ = false;  // laid out whole, for tests
    QFont fittedFont_;  // what drawn_ is drawn in
    int textsGiven_ = 0;  // only the first, the caption the label was made with, is fitted
    QColor textColor_ = Qt::black;
    QColor background_ = Qt::white;
    Alignment alignment_;
    bool showAmpersand_;
    bool border_;
};

}  // namespace minaris
