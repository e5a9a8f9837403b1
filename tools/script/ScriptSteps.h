#pragma once
// The steps of a driver script, one per line.
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace minaris::script {

enum class StepKind {
    Clock,
    Press,
    Burst,
    Type,
    Paste,
    Clear,
    Click,
    DoubleClick,
    Dump,
    Shot,
    Close,
    Menu,
    Choose,
    Clipboard,
    Resize,
    Hide,
    Show,
    Key,
    Commands,
    Command,
    Screen,
};

struct Step {
    StepKind kind;
    int lineNumber;
    QStringList names;            // the controls it acts on
    QString argument;             // the time, the text to type or paste, the file name, the menu command
    int width = 0, height = 0;    // a window's outer size
    QList<QKeyCombination> keys;  // the chords to press, in order
};

struct ParsedScript {
    std::vector<Step> steps;
    QString error;  // "line N: ..." for the first bad line; empty when all are sound
};

// Blank lines are skipped.
ParsedScript parseScript(const QStringList& lines);

}  // namespace minaris::script
