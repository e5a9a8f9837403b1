#include "tools/script/ScriptSteps.h"

#include <optional>
#include <string_view>

#include "tools/script/Json.h"
#include "tools/script/ScriptText.h"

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

// "HH:MM:SS" of a time of day, 00:00:00 to 23:59:59.
bool isTime(std::string_view text)
{
    const auto digit = [](char c, char highest) { return c >= '0' && c <= highest; };
    return text.size() == 8 && text[2] == ':' && text[5] == ':' &&
           ((digit(text[0], '1') && digit(text[1], '9')) || (text[0] == '2' && digit(text[1], '3'))) &&
           digit(text[3], '5') && digit(text[4], '9') && digit(text[6], '5') && digit(text[7], '9');
}

std::optional<std::string> parseOperands(const StepSyntax& s, std::string_view rest, Step& step)
{
    const std::vector<std::string_view> parts = words(rest);
    switch (s.operands) {
    case StepSyntax::NoOperand:
        if (!parts.empty())
            return "takes no operand";
        return std::nullopt;
    case StepSyntax::OneName:
        if (parts.size() != 1)
            return "takes one control name";
        step.names.assign(parts.begin(), parts.end());
        return std::nullopt;
    case StepSyntax::Names:
        if (parts.empty())
            return "takes one or more control names";
        step.names.assign(parts.begin(), parts.end());
        return std::nullopt;
    case StepSyntax::NameAndText: {
        // The text is everything after the one blank that follows the name,
        // so it may begin with a blank.
        const std::size_t blank = rest.find(' ');
        if (rest.empty() || blank == 0)
            return "takes a control name and a text";
        step.names = {std::string(rest.substr(0, blank))};
        step.argument = blank == std::string_view::npos ? std::string() : std::string(rest.substr(blank + 1));
        return std::nullopt;
    }
    case StepSyntax::Time:
        if (!isTime(rest))
            return "takes a time HH:MM:SS";
        step.argument = rest;
        return std::nullopt;
    case StepSyntax::File:
        if (trimmed(rest).empty())
            return "takes a file name";
        step.argument = trimmed(rest);
        return std::nullopt;
    case StepSyntax::Text:
        if (rest.empty())
            return "takes a text";
        step.argument = rest;
        return std::nullopt;
    case StepSyntax::Size: {
        std::optional<int> width, height;
        if (parts.size() == 2) {
            width = readInt(parts[0]);
            height = readInt(parts[1]);
        }
        if (!width || !height || *width <= 0 || *height <= 0)
            return "takes a width and a height in pixels";
        step.width = *width;
        step.height = *height;
        return std::nullopt;
    }
    case StepSyntax::Keys: {
        std::optional<std::vector<KeyChord>> chords = parseKeyChords(rest);
        if (!chords)
            return "takes a key sequence such as F1, Return or Shift+F10";
        step.keys = std::move(*chords);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> scriptLines(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r' && end != std::string_view::npos)
            line.remove_suffix(1);
        lines.push_back(soundUtf8(line));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

ParsedScript parseScript(const std::vector<std::string>& lines)
{
    ParsedScript script;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (trimmed(line).empty())
            continue;
        const std::size_t blank = line.find(' ');
        const std::string_view word = line.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        const StepSyntax* found = nullptr;
        for (const StepSyntax& s : syntax) {
            if (word == s.word)
                found = &s;
        }
        if (!found) {
            script.error = "line " + std::to_string(number) + ": unknown step \"" + std::string(word) + "\"";
            return script;
        }
        Step step{found->kind, number, {}, {}, 0, 0, {}};
        if (std::optional<std::string> problem = parseOperands(*found, rest, step)) {
            script.error = "line " + std::to_string(number) + ": " + std::string(word) + " " + *problem;
            return script;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace minaris::script
