#include "tools/script/ScriptSteps.h"

#include <QRegularExpression>

namespace minaris::script {

namespace {

struct StepSyntax {
    const char* word;
    StepKind kind;
    enum { NoOperand, OneName, Names, NameAndText, Time, File, Text, Size, Keys } operands;
};

constexpr StepSyntax syntax[] = {
    {"clock", StepKind::Clock, StepSyntax::Time},
    {"press", StepKind::Press, StepSyntax::OneName},
    {"burst", StepKind::Burst, StepSyntax::Names},
    {"type", StepKind::Type, StepSyntax::NameAndText},
    {"paste", StepKind::Paste, StepSyntax::NameAndText},
    {"clear", StepKind::Clear, StepSyntax::OneName},
    {"click", StepKind::Click, StepSyntax::OneName},
    {"dblclick", StepKind::DoubleClick, StepSyntax::OneName},
    {"dump", StepKind::Dump, StepSyntax::NoOperand},
    {"shot", StepKind::Shot, StepSyntax::File},
    {"close", StepKind::Close, StepSyntax::NoOperand},
    {"menu", StepKind::Menu, StepSyntax::NoOperand},
    {"choose", StepKind::Choose, StepSyntax::Text},
    {"clipboard", StepKind::Clipboard, StepSyntax::NoOperand},
    {"resize", StepKind::Resize, StepSyntax::Size},
    {"hide", StepKind::Hide, StepSyntax::NoOperand},
    {"show", StepKind::Show, StepSyntax::NoOperand},
    {"key", StepKind::Key, StepSyntax::Keys},
    {"commands", StepKind::Commands, StepSyntax::NoOperand},
    {"command", StepKind::Command, StepSyntax::Text},
    {"screen", StepKind::Screen, StepSyntax::NoOperand},
};

std::optional<QString> parseOperands(const StepSyntax& s, const QString& rest, Step& step)
{
    const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    switch (s.operands) {
    case StepSyntax::NoOperand:
        if (!words.isEmpty())
            return QStringLiteral("takes no operand");
        return std::nullopt;
    case StepSyntax::OneName:
        if (words.size() != 1)
            return QStringLiteral("takes one control name");
        step.names = words;
        return std::nullopt;
    case StepSyntax::Names:
        if (words.isEmpty())
            return QStringLiteral("takes one or more control names");
        step.names = words;
        return std::nullopt;
    case StepSyntax::NameAndText: {
        // The text is everything after the one blank that follows the name,
        // so it may begin with a blank.
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        if (rest.isEmpty() || blank == 0)
            return QStringLiteral("takes a control name and a text");
        step.names = QStringList{blank < 0 ? rest : rest.left(blank)};
        step.argument = blank < 0 ? QString() : rest.mid(blank + 1);
        return std::nullopt;
    }
    case StepSyntax::Time: {
        static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
        if (!time.match(rest).hasMatch())
            return QStringLiteral("takes a time HH:MM:SS");
        step.argument = rest;
        return std::nullopt;
    }
    case StepSyntax::File:
        if (rest.trimmed().isEmpty())
            return QStringLiteral("takes a file name");
        step.argument = rest.trimmed();
        return std::nullopt;
    case StepSyntax::Text:
        if (rest.isEmpty())
            return QStringLiteral("takes a text");
        step.argument = rest;
        return std::nullopt;
    case StepSyntax::Size: {
        bool widthRead = false;
        bool heightRead = false;
        if (words.size() == 2) {
            step.width = words[0].toInt(&widthRead);
            step.height = words[1].toInt(&heightRead);
        }
        if (!widthRead || !heightRead || step.width <= 0 || step.height <= 0)
            return QStringLiteral("takes a width and a height in pixels");
        return std::nullopt;
    }
    case StepSyntax::Keys: {
        // A key sequence holds at most four chords, so each chord (the
        // portable text puts ", " between them) is read on its own: a longer
        // row of keys is pressed whole. Qt reads a name it does not know as an
        // unknown key rather than refusing it.
        step.keys.clear();
        for (const QString& text : rest.trimmed().split(QRegularExpression(QStringLiteral(",\\s+")))) {
            const QKeySequence chord = QKeySequence::fromString(text, QKeySequence::PortableText);
            if (chord.count() != 1 || chord[0].key() == Qt::Key_unknown)
                return QStringLiteral("takes a key sequence such as F1, Return or Shift+F10");
            step.keys.append(chord[0]);
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

}  // namespace

ParsedScript parseScript(const QStringList& lines)
{
    ParsedScript script;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        const QString word = blank < 0 ? line : line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
        const StepSyntax* found = nullptr;
        for (const StepSyntax& s : syntax) {
            if (word == QLatin1String(s.word))
                found = &s;
        }
        if (!found) {
            script.error = QStringLiteral("line %1: unknown step \"%2\"").arg(i + 1).arg(word);
            return script;
        }
        Step step{found->kind, i + 1, {}, {}, 0, 0, {}};
        if (std::optional<QString> problem = parseOperands(*found, rest, step)) {
            script.error = QStringLiteral("line %1: %2 %3").arg(i + 1).arg(word, *problem);
            return script;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace minaris::script
