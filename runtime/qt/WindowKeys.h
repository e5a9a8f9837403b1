#pragma once
// The keys of a form's window: each a key press handled where the widget that
// has the focus receives it, not a shortcut. Qt resolves shortcuts before
// anything else sees a key, the desktop's accessibility bridge included; a key
// press reaches a widget only after the application's event filters, among
// which that bridge offers each key to a screen reader and passes on only the
// keys that the reader leaves. So a screen reader keeps its own keys, and every
// other key does what a shortcut of the window would do.
#include <QKeyCombination>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace minaris {

class WindowKeys final : public QObject {
public:
    // Watches the window and every widget inside it, now and later.
    explicit WindowKeys(QWidget& window);

    // Where the focus has to be for a key to act: anywhere in the window, or
    // within a given widget, or anywhere but within it.
    enum class Focus { Anywhere, Within, Outside };

    // A chord (the keypad's keys count as the same keys elsewhere, as for
    // shortcuts) that runs action, also when held down and repeating. The
    // first key added for a chord that applies wins. With leftToTextFields, an
    // editable text field that has the focus keeps the chord for itself when
    // it is one of undo and redo.
    void add(QKeyCombination chord, std::function<void()> action, Focus focus = Focus::Anywhere,
             QWidget* widget = nullptr, bool leftToTextFields = false);

    // A key sequence of one chord or more (a menu bar's accelerator) that acts
    // as a shortcut of the window does: before the window's other keys, with
    // the focus anywhere in it, but not while the widget that has the focus
    // takes the key for itself, as a text field takes its editing keys. The
    // chords of a longer sequence are taken one after the other. Returns what
    // removeSequence() takes.
    int addSequence(const QKeySequence& keys, std::function<void()> action);
    void removeSequence(int handle);

    // Whether a key press would run one of the keys now, as the window's
    // focus stands; runs it when so. A chord that begins a sequence is taken
    // and waits for the next.
    bool press(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        QKeyCombination chord;
        std::function<void()> action;
        Focus focus;
        QPointer<QWidget> widget;
        bool leftToTextFields;
    };
    struct Sequence {
        int handle;
        QKeySequence keys;
        std::function<void()> action;
    };
    void watch(QObject* object);
    bool applies(const Key& key, const QKeyEvent& event, QWidget* focus) const;
    bool pressSequence(QKeyCombination chord, const QKeyEvent& event, QWidget* focus);

    QWidget& window_;
    std::vector<Key> keys_;
    std::vector<Sequence> sequences_;
    QKeySequence typed_;  // the chords of a sequence begun so far
    int nextHandle_ = 0;
};

// Whether a widget is a text field that takes typing now.
bool isEditableTextField(const QObject* object);
// Undo and redo as text fields take them on one desktop or another, whatever
// the key bindings of this one say.
bool isUndoOrRedoKey(const QKeyEvent& key);

}  // namespace minaris
