#pragma once
// A push button that shows a bitmap instead of a text: the bitmap centred on
// the button's face, moved a pixel down and right while the button is held
// down, with a thin black border when asked for.
#include <QAbstractButton>
#include <QImage>
#include <map>
#include <optional>
#include <utility>

namespace minaris {

class BitmapButton final : public QAbstractButton {
public:
    BitmapButton(QWidget* parent, bool border);

    void setBitmap(QImage bitmap);
    const QImage& bitmap() const { return bitmap_; }

    // The BB_ values of the description, by tag: kept with the button, which
    // draws nothing from them.
    void keepValues(int tag, int first, int second) { kept_[tag] = {first, second}; }
    std::optional<std::pair<int, int>> keptValues(int tag) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
    std::map<int, std::pair<int, int>> kept_;
    bool border_;
};

}  // namespace minaris
