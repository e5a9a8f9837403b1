// The widgets of the controls that hold strings: list boxes and combo boxes.
// A selection the user changes is reported as Picked (one the program makes is
// not), a double click on an item as DoubleClicked, and the focus.
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/controls/ListBox.h"
#include "runtime/qt/controls/QtControlPeer.h"
#include "runtime/qt/controls/SimpleComboBox.h"
#include "runtime/qt/controls/TypingRules.h"
#include "runtime/qt/drawing/Edges.h"

namespace minaris {

namespace {

Qt::ScrollBarPolicy verticalScrollBar(const ControlStyle& style)
{
    return style.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

void paintItems(QWidget* widget, QColor text, QColor background)
{
    setPaletteColors(widget, {{QPalette::Base, background}, {QPalette::Text, text}});
}

QAbstractItemView::SelectionMode selectionMode(Selection selection)
{
    switch (selection) {
    case Selection::Extended: return QAbstractItemView::ExtendedSelection;
    case Selection::Multiple: return QAbstractItemView::MultiSelection;
    case Selection::Single: break;
    }
    return QAbstractItemView::SingleSelection;
}

// A list box's text is its selected item's: the current one when it is
// selected, else the first selected. The list is made when it first shows
// (DeferredWidget): until then it has no items, and so no text.
class ListPeer final : public QtControlPeer {
public:
    ListPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, new DeferredWidget(parent, [this, style](DeferredWidget& standIn) {
                            return makeList(standIn, style);
                        }))
    {
    }
    ~ListPeer() override
    {
        if (list_)
            list_->onUserSelection = nullptr;
    }

    std::string text() const override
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
        return item ? item->text().toStdString() : std::string();
    }

private:
    QWidget* makeList(DeferredWidget& standIn, const ControlStyle& style)
    {
        list_ = new ListBox(&standIn);
        takeFocusOnClickOnly(list_);
        giveEdge(list_, style.edge == EdgeStyle::Sunken ? Edge::Sunken : Edge::Thin);
        list_->setVerticalScrollBarPolicy(verticalScrollBar(style));
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setSortingEnabled(style.sorted);
        list_->setSelectionMode(selectionMode(style.selection));
        list_->onUserSelection = [this] { report(PeerEvent::Picked); };
        QObject::connect(list_, &QListWidget::itemDoubleClicked, context(),
                         [this] { report(PeerEvent::DoubleClicked); });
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
// text, or for a drop-down list the item of that text. Made when it first
// shows, as a list box is (DeferredWidget); a caption the program gives it
// before then makes it at once.
class DropDownComboPeer final : public QtControlPeer {
public:
    DropDownComboPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, new DeferredWidget(parent, [this, style](DeferredWidget& standIn) {
                            return makeCombo(standIn, style);
                        }))
    {
    }
    ~DropDownComboPeer() override
    {
        if (combo_)
            combo_->onUserPick = nullptr;
    }

    void setText(const std::string& utf8) override
    {
        realWidget(widget_);
        combo_->setCurrentText(QString::fromStdString(utf8));
    }
    std::string text() const override { return combo_ ? combo_->currentText().toStdString() : std::string(); }

private:
    QWidget* makeCombo(DeferredWidget& standIn, const ControlStyle& style)
    {
        combo_ = new DropDownComboBox(&standIn, style.editable);
        takeFocusOnClickOnly(combo_);
        combo_->view()->setVerticalScrollBarPolicy(verticalScrollBar(style));
        if (combo_->isEditable() && !style.scrollsSideways)
            limitToWidth(combo_->lineEdit());
        if (style.sorted) {
            QAbstractItemModel* model = combo_->model();
            QObject::connect(model, &QAbstractItemModel::rowsInserted, context(), [model] { model->sort(0); });
        }
        combo_->onUserPick = [this] { report(PeerEvent::Picked); };
        reportFocusOf(combo_);
        applyColors();
        return combo_;
    }
    void applyColors() override
    {
        if (!combo_)
            return;
        // A drop-down list is drawn as a button; an editable one's line and
        // the pop-up list as item views.
        const std::initializer_list<RoleColor> colors = {
            {QPalette::Base, backColor_},       {QPalette::Text, textColor_},   {QPalette::Button, backColor_},
            {QPalette::ButtonText, textColor_}, {QPalette::Window, backColor_}, {QPalette::WindowText, textColor_}};
        setPaletteColors(combo_, colors);
        paintItems(combo_->view(), textColor_, backColor_);
    }
    DropDownComboBox* combo_ = nullptr;
};

// Made when it first shows, as a list box is (DeferredWidget); a caption the
// program gives it before then makes it at once.
class SimpleComboPeer final : public QtControlPeer {
public:
    SimpleComboPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, new DeferredWidget(parent, [this, style](DeferredWidget& standIn) {
                            return makeCombo(standIn, style);
                        }))
    {
    }
    ~SimpleComboPeer() override
    {
        if (combo_)
            combo_->onUserPick = nullptr;
    }

    void setText(const std::string& utf8) override
    {
        realWidget(widget_);
        combo_->edit()->setText(QString::fromStdString(utf8));
    }
    std::string text() const override { return combo_ ? combo_->edit()->text().toStdString() : std::string(); }

private:
    QWidget* makeCombo(DeferredWidget& standIn, const ControlStyle& style)
    {
        combo_ = new SimpleComboBox(&standIn);
        takeFocusOnClickOnly(combo_);
        giveEdge(combo_->edit(), Edge::Thin);
        giveEdge(combo_->list(), Edge::Thin);
        combo_->list()->setVerticalScrollBarPolicy(verticalScrollBar(style));
        combo_->list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        combo_->list()->setSortingEnabled(style.sorted);
        if (!style.scrollsSideways)
            limitToWidth(combo_->edit());
        combo_->onUserPick = [this] { report(PeerEvent::Picked); };
        QObject::connect(combo_->list(), &QListWidget::itemDoubleClicked, context(),
                         [this] { report(PeerEvent::DoubleClicked); });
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

std::unique_ptr<ControlPeer> makeListPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    switch (style.shape) {
    case ControlShape::DropDownCombo: return std::make_unique<DropDownComboPeer>(style, listener, parent);
    case ControlShape::SimpleCombo: return std::make_unique<SimpleComboPeer>(style, listener, parent);
    default: return std::make_unique<ListPeer>(style, listener, parent);
    }
}

}  // namespace minaris
