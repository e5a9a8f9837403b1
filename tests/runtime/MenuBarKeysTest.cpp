// A menu bar's accelerators are keys of the form's window, taken as a
// shortcut of the window would take them: a sequence of chords one after the
// other, and a key left to the text field that has the focus when the field
// takes it for itself.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <vector>

#include "runtime/CreateFlags.h"
#include "runtime/qt/QtPlatform.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

class MenuBarKeys : public RuntimeFixture {
protected:
    struct Chord {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };

    // A form with an edit box and a menu bar whose accelerators note their
    // commands; the window shown and active.
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        runtime_ = std::make_unique<FormsRuntime>(qtPlatform(), clock, messages, handlers);
        form_ = &runtime_->createForm(formFlag::plainWindow);
        edit_ = form_->controls().create(ObjectKind::Edit, controlFlag::visible, 0, *form_);
        ASSERT_NE(edit_, nullptr);
        edit_->setBounds(10, 40, 100, 24);
        const std::vector<MenuItem> items{
            {"File", 0, false, false, {{"Open", 1, false, false, {}}, {"Undo", 2, false, false, {}}}}};
        const std::vector<Accelerator> accelerators{
            {"Ctrl+O", 1}, {"Ctrl+Z", 2}, {"Ctrl+K, Ctrl+C", 3}, {"F6", 4}, {"F6, F7", 5}};
        form_->frame().setMenuBar(items, accelerators, [this](int command) { chosen_.push_back(command); });
        QWidget* window = form_->widget();
        window->resize(300, 200);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        runtime_.reset();
        RuntimeFixture::TearDown();
    }

    std::unique_ptr<FormsRuntime> runtime_;
    Form* form_ = nullptr;
    Control* edit_ = nullptr;
    std::vector<int> chosen_;
};

TEST_F(MenuBarKeys, ChordsChooseTheirCommandsAsShortcutsWould)
{
    struct Row {
        const char* label;
        bool focusInEdit;
        std::vector<Chord> typed;
        std::vector<int> chosen;
    };
    const Row rows[] = {
        {"one chord", false, {{Qt::Key_O, Qt::ControlModifier}}, {1}},
        {"one chord in a text field, which does not take it", true, {{Qt::Key_O, Qt::ControlModifier}}, {1}},
        {"undo outside a text field", false, {{Qt::Key_Z, Qt::ControlModifier}}, {2}},
        {"undo in a text field is the field's", true, {{Qt::Key_Z, Qt::ControlModifier}}, {}},
        {"two chords", false, {{Qt::Key_K, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}}, {3}},
        {"the first of two chords alone", false, {{Qt::Key_K, Qt::ControlModifier}}, {}},
        {"the second of two chords alone", false, {{Qt::Key_C, Qt::ControlModifier}}, {}},
        {"a chord that breaks a sequence is taken with it",
         false,
         {{Qt::Key_K, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier}},
         {1}},
        {"a whole sequence is taken before a longer one", false, {{Qt::Key_F6}, {Qt::Key_F7}}, {4}},
        {"twice", false, {{Qt::Key_O, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier}}, {1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        chosen_.clear();
        QWidget* target = form_->widget();
        if (row.focusInEdit) {
            edit_->widget()->setFocus();
            target = edit_->widget();
        } else {
            form_->widget()->setFocus();
        }
        for (const Chord& chord : row.typed)
            QTest::keyClick(target, chord.key, chord.modifiers);
        EXPECT_EQ(chosen_, row.chosen);
        // Whatever a row left begun ends with a key of no sequence.
        QTest::keyClick(form_->widget(), Qt::Key_Escape);
    }
}

TEST_F(MenuBarKeys, ALaterMenuBarTakesTheKeysOfTheEarlierAway)
{
    form_->frame().setMenuBar({{"Open", 7, false, false, {}}}, {{"Ctrl+P", 7}},
                              [this](int command) { chosen_.push_back(command); });
    QTest::keyClick(form_->widget(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form_->widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(chosen_, std::vector<int>{7});
}

}  // namespace
}  // namespace minaris::test
