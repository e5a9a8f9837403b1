#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "runtime/ControlFactory.h"
#include "runtime/Cp932.h"
#include "runtime/Fonts.h"
#include "runtime/FormObjects.h"
#include "runtime/FormWindow.h"
#include "runtime/FormsRuntime.h"
#include "runtime/KeptImage.h"
#include "runtime/Names.h"
#include "runtime/Palettes.h"
#include "runtime/QtColors.h"

namespace minaris {

namespace {

Qt::WindowFlags windowFlagsFor(std::uint16_t flags)
{
    Qt::WindowFlags result = Qt::Window | Qt::CustomizeWindowHint;
    if (flags & 0x0004)
        result |= Qt::WindowTitleHint;
    else
        result |= Qt::FramelessWindowHint;
    if (flags & 0x0040)
        result |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (flags & 0x0080)
        result |= Qt::WindowMinimizeButtonHint;
    if (flags & 0x0100)
        result |= Qt::WindowMaximizeButtonHint;
    return result;
}

}  // namespace

Form::Form(FormsRuntime& runtime, std::uint16_t flags)
    : FormObject(ObjectKind::Form, 0, this),
      runtime_(runtime),
      window_(std::make_unique<FormWindow>(*this, windowFlagsFor(flags))),
      keptImage_(std::make_unique<KeptImage>(1, 1, Qt::white))
{
    window_->setFont(systemFixedFont());
    window_->setBackground(toQColor(colorPalette[std::size_t(backColorIndex_)]));
    setTextScreen(columns_, rows_);
}

Form::~Form() = default;

QWidget* Form::window()
{
    return window_.get();
}

int Form::nextControlId(ObjectKind kind) const
{
    int id = 1000 + 100 * int(kind);
    while (std::any_of(controls_.begin(), controls_.end(), [id](const auto& c) { return c->id() == id; }))
        ++id;
    return id;
}

Control* Form::createControl(ObjectKind kind, std::uint16_t flags, std::uint16_t flags2, FormObject& parent)
{
    std::unique_ptr<Control> control = makeControl(*this, nextControlId(kind), kind, flags, flags2, parent.window());
    if (!control)
        return nullptr;
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

Control* Form::findControl(std::string_view name)
{
    for (const auto& control : controls_) {
        if (namesMatch(control->name(), name))
            return control.get();
    }
    return nullptr;
}

const EventTable* Form::eventTable(int objectId) const
{
    auto it = eventTables_.find(objectId);
    return it == eventTables_.end() ? nullptr : &it->second;
}

void Form::setCaption(const Text& text)
{
    window_->setWindowTitle(fromCp932(text));
}

Text Form::caption() const
{
    return toCp932(window_->windowTitle());
}

void Form::setBounds(int left, int top, int width, int height)
{
    window_->move(left, top);
    window_->resize(std::max(0, width - outerWidthFor(0)), std::max(0, height - outerHeightFor(0)));
}

void Form::setEnabled(bool enabled)
{
    window_->setEnabled(enabled);
}

int Form::fontPixels(int size) const
{
    return size;
}

void Form::fontChanged()
{
    setTextScreen(columns_, rows_);
}

Form::CellSize Form::cellSize() const
{
    QFontMetrics metrics(window_->font());
    return {std::max(1, metrics.horizontalAdvance(QLatin1Char('.'))), std::max(1, metrics.height())};
}

void Form::setTextScreen(int columns, int rows)
{
    // A new grid starts empty: its kept image is cleared to the background.
    columns_ = columns;
    rows_ = rows;
    const CellSize cell = cellSize();
    keptImage_->reset(std::max(1, columns * cell.width), std::max(1, rows * cell.height),
                      toQColor(colorPalette[std::size_t(backColorIndex_)]));
    window_->update();
}

void Form::setTextColorIndex(int index)
{
    // With attribute 4 or 5 the indexes 0 to 7 select the bright half of the
    // text palette; with 0 or 1 an index of the bright half is stored as one of
    // the dark half and the attribute becomes 1.
    if (textAttribute_ & 0x4) {
        textColorIndex_ = index < 8 ? index + 8 : index;
    } else if (index >= 8) {
        textColorIndex_ = index - 8;
        textAttribute_ = 1;
    } else {
        textColorIndex_ = index;
    }
}

void Form::setDrawColorIndex(int index)
{
    drawColorIndex_ = index;
}

void Form::setBackColorIndex(int index)
{
    backColorIndex_ = index;
    const QColor background = toQColor(colorPalette[std::size_t(index)]);
    window_->setBackground(background);
    keptImage_->reset(keptImage_->image().width(), keptImage_->image().height(), background);
}

void Form::limitToTextScreen()
{
    if (window_->isMinimized() || window_->isMaximized())
        return;
    const CellSize cell = cellSize();
    const int limitWidth = outerWidthFor(columns_ * cell.width);
    const int limitHeight = outerHeightFor(rows_ * cell.height);
    if (outerWidthFor(window_->width()) > limitWidth || outerHeightFor(window_->height()) > limitHeight)
        window_->resize(columns_ * cell.width, rows_ * cell.height);
}

void Form::showAsDescribed()
{
    if (!shownAtStart_)
        return;
    // Shown now and painted by the next round of window messages, once the
    // main program's start-up has filled it in.
    window_->show();
}

void Form::drawLine(int x1, int y1, int x2, int y2)
{
    const QRect changed =
        keptImage_->drawLine(x1, y1, x2, y2, toQColor(colorPalette[std::size_t(drawColorIndex_)]));
    window_->update(changed);
}

void Form::setTextArea(int firstRow, int rowCount)
{
    firstTextRow_ = firstRow;
    textRowCount_ = rowCount;
    cursorRow_ = firstRow;
    cursorColumn_ = 0;
}

}  // namespace minaris

namespace minaris {

std::vector<Text> Form::textScreenText() const
{
    // The game writes no text on its form, so every row is blank.
    return std::vector<Text>(std::size_t(std::max(0, rows_)), Text(std::size_t(std::max(0, columns_)), ' '));
}

void Form::paintPicture(QPainter& painter) const
{
    painter.drawImage(0, 0, keptImage_->image());
}

QSize Form::pictureSize() const
{
    return keptImage_->image().size();
}

}  // namespace minaris
