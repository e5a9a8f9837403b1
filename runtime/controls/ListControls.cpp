// Controls that hold strings: list boxes and combo boxes. A selection the user
// changes raises Change (one the program makes does not), a double click on an
// item DblClick, and the focus SetFocus and KillFocus.
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

#include "runtime/controls/TypingRules.h"
#include "runtime/controls/WidgetControl.h"
#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/controls/ListBox.h"
#include "runtime/qt/controls/SimpleComboBox.h"
#include "runtime/qt/drawing/Edges.h"
#include "runtime/qt/text/Cp932.h"

namespace minaris {

namespace {

Qt::ScrollBarPolicy verticalScrollBar(std::uint16_t flags)
{
    return (flags & controlFlag::verticalScrollBar) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

void paintItems(QWidget* widget, QColor text, QColor background)
{
    setPaletteColors(widget, {{QPalette::Base, background}, {QPalette::Text, text}});
}

// Extended selection wins when both selection flags are given.
QAbstractItemView::SelectionMode selectionMode(std::uint16_t flags2)
{
    if (flags2 & listFlag2::extendedSelection)
        return QAbstractItemView::ExtendedSelection;
    if (flags2 & listFlag2::multipleSelection)
        return QAbstractItemView::MultiSelection;
    return QAbstractItemView::SingleSelection;
}

// The reader gives a list box no caption; its text is its selected item's:
// the current one when it is selected, else the first selected. The list is
// made when it first shows (DeferredWidget): until then it has no items, and
// so no text.
class ListControl final : public WidgetControl {
public:
    explicit ListControl(const ControlRequest& request)
        : WidgetControl(request, new DeferredWidget(request.parent, [this, request](DeferredWidget& standIn) {
                            return makeList(standIn, request.flags, request.flags2);
                        }))
    {
    }
    ~ListControl() override
    {
        if (list_)
            list_->onUserSelection = nullptr;
    }

    void setCaption(const Text&) override { }
    Text caption() const override
    {
        if (!list_)
            return {};
        QListWidgetItem* item = list_->currentItem();
        if (!item || !item->isSelected()) {
            item = nullptr;
            for (int row = 0; row < list_->count() && !item; ++row) {
                if (list_->item(row)->isSelected())
                    item = list_->item(row);
            }
        }
        return item ? toCp932(item->text()) : Text();
    }

private:
    QWidget* makeList(DeferredWidget& standIn, std::uint16_t flags, std::uint16_t flags2)
    {
        list_ = new ListBox(&standIn);
        takeFocusOnClickOnly(list_);
        giveEdge(list_, (flags & controlFlag::sunkenEdge) ? Edge::Sunken : Edge::Thin);
        list_->setVerticalScrollBarPolicy(verticalScrollBar(flags));
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setSortingEnabled(flags2 & listFlag2::sorted);
        list_->setSelectionMode(selectionMode(flags2));
        list_->onUserSelection = [this] { raise(EventKind::Change); };
        QObject::connect(list_, &QListWidget::itemDoubleClicked, context(), [this] { raise(EventKind::DblClick); });
        reportFocusOf(list_);
        applyColors();
        return list_;
    }
    void applyColors() override
    {
        if (list_)
            paintItems(list_, textColor_, backColor_);
    }
    ListBox* list_ = nullptr;
};

// A drop-down combo box, editable or not. A pick counts when it changes the
// current item, by the pop-up list, the arrow keys or the wheel. Typing puts
// text in the line only: no completion, no new item on Enter.
class DropDownComboBox final : public QComboBox {
public:
    DropDownComboBox(QWidget* parent, bool editable) : QComboBox(parent)
    {
        setEditable(editable);
        if (editable) {
            setCompleter(nullptr);
            setInsertPolicy(QComboBox::NoInsert);
        }
        connect(this, &QComboBox::activated, this, [this](int index) {
            if (index != indexBeforePick_ && onUserPick)
                onUserPick();
            indexBeforePick_ = index;
        });
    }

    void showPopup() override
    {
        indexBeforePick_ = currentIndex();
        QComboBox::showPopup();
    }

    std::function<void()> onUserPick;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        indexBeforePick_ = currentIndex();
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        indexBeforePick_ = currentIndex();
        QComboBox::wheelEvent(event);
    }

private:
    int indexBeforePick_ = -1;
};

// The style draws a drop-down combo box's own edge; the caption is its line's
// text, or for a drop-down list the item of that text.
class DropDownComboControl final : public WidgetControl {
public:
    explicit DropDownComboControl(const ControlRequest& request)
        : WidgetControl(request, new DropDownComboBox(request.parent, !(request.flags2 & comboFlag2::dropDownList))),
          combo_(static_cast<DropDownComboBox*>(widget_))
    {
        combo_->view()->setVerticalScrollBarPolicy(verticalScrollBar(request.flags));
        if (combo_->isEditable() && !(request.flags2 & comboFlag2::scrollsSideways))
            limitToWidth(combo_->lineEdit());
        if (request.flags2 & comboFlag2::sorted) {
            QAbstractItemModel* model = combo_->model();
            QObject::connect(model, &QAbstractItemModel::rowsInserted, context(), [model] { model->sort(0); });
        }
        combo_->onUserPick = [this] { raise(EventKind::Change); };
        reportFocusOf(combo_);
        applyColors();
    }
    ~DropDownComboControl() override { combo_->onUserPick = nullptr; }

    void setCaption(const Text& text) override { combo_->setCurrentText(fromCp932(text)); }
    Text caption() const override { return toCp932(combo_->currentText()); }

private:
    void applyColors() override
    {
        // A drop-down list is drawn as a button; an editable one's line and
        // the pop-up list as item views.
        const std::initializer_list<RoleColor> colors = {
            {QPalette::Base, backColor_},       {QPalette::Text, textColor_},   {QPalette::Button, backColor_},
            {QPalette::ButtonText, textColor_}, {QPalette::Window, backColor_}, {QPalette::WindowText, textColor_}};
        setPaletteColors(combo_, colors);
        paintItems(combo_->view(), textColor_, backColor_);
    }
    DropDownComboBox* combo_;
};

// Made when it first shows, as a list box is (DeferredWidget); a caption the
// program gives it before then makes it at once.
class SimpleComboControl final : public WidgetControl {
public:
    explicit SimpleComboControl(const ControlRequest& request)
        : WidgetControl(request, new DeferredWidget(request.parent, [this, request](DeferredWidget& standIn) {
                            return makeCombo(standIn, request.flags, request.flags2);
                        }))
    {
    }
    ~SimpleComboControl() override
    {
        if (combo_)
            combo_->onUserPick = nullptr;
    }

    void setCaption(const Text& text) override
    {
        realWidget(widget_);
        combo_->edit()->setText(fromCp932(text));
    }
    Text caption() const override { return combo_ ? toCp932(combo_->edit()->text()) : Text(); }

private:
    QWidget* makeCombo(DeferredWidget& standIn, std::uint16_t flags, std::uint16_t flags2)
    {
        combo_ = new SimpleComboBox(&standIn);
        takeFocusOnClickOnly(combo_);
        giveEdge(combo_->edit(), Edge::Thin);
        giveEdge(combo_->list(), Edge::Thin);
        combo_->list()->setVerticalScrollBarPolicy(verticalScrollBar(flags));
        combo_->list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        combo_->list()->setSortingEnabled(flags2 & comboFlag2::sorted);
        if (!(flags2 & comboFlag2::scrollsSideways))
            limitToWidth(combo_->edit());
        combo_->onUserPick = [this] { raise(EventKind::Change); };
        QObject::connect(combo_->list(), &QListWidget::itemDoubleClicked, context(),
                         [this] { raise(EventKind::DblClick); });
        // The line, not the box, is what takes the focus.
        combo_->edit()->setFocusPolicy(combo_->focusPolicy());
        reportFocusOf(combo_->edit());
        applyColors();
        return combo_;
    }
    void applyColors() override
    {
        if (!combo_)
            return;
        combo_->setAutoFillBackground(true);
        setPaletteColors(combo_, {{QPalette::Window, backColor_}});
        paintItems(combo_->edit(), textColor_, backColor_);
        paintItems(combo_->list(), textColor_, backColor_);
    }
    SimpleComboBox* combo_ = nullptr;
};

}  // namespace

std::unique_ptr<Control> makeListControl(const ControlRequest& request)
{
    return std::make_unique<ListControl>(request);
}

std::unique_ptr<Control> makeComboControl(const ControlRequest& request)
{
    if (request.flags2 & (comboFlag2::dropDownList | comboFlag2::dropDown))
        return std::make_unique<DropDownComboControl>(request);
    return std::make_unique<SimpleComboControl>(request);
}

}  // namespace minaris
