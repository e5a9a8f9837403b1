#include "runtime/qt/text/ShownText.h"

#include <QTranslator>
#include <memory>

#include "runtime/qt/text/Cp932.h"

namespace minaris {

namespace {

struct Catalogue {
    std::string_view code;
    std::unique_ptr<QTranslator> translator;  // none for the texts' own language
};

Catalogue& catalogue()
{
    static Catalogue current{"ja", nullptr};
    return current;
}

// Longer texts are the game's data (a long answer, a board's history), never
// a message of the catalogues, and are shown as they are.
constexpr std::size_t longestTranslated = 4096;
// A text with more numbers than this is a row of digits, not a message.
constexpr int mostNumbers = 3;

bool isDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19);
}

// A digit as ASCII: the patterns' numbers are shown so in every translation.
QChar asciiDigit(QChar c) { return c.unicode() >= 0xFF10 ? QChar(u'0' + (c.unicode() - 0xFF10)) : c; }

// The translation of a text that a control holds, looked up in the contexts
// such a text comes from; a null string when none has it.
QString heldTextTranslation(const QTranslator& translator, const char* source, int n = -1)
{
    for (const char* context : {mainFormContext, translationContext}) {
        QString translated = translator.translate(context, source, nullptr, n);
        if (!translated.isEmpty())
            return translated;
    }
    return {};
}

// The message whose pattern the text follows, its numbers put in; a null
// string when there is none.
QString byPattern(const QTranslator& translator, const QString& text)
{
    QString pattern;
    QStringList numbers;
    for (qsizetype i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            pattern += text[i++];
            continue;
        }
        // Digits one blank apart are one number: a board or an order spelt
        // out digit by digit ("2 1 8 9 5 4 3 6 7").
        QString number;
        for (;;) {
            while (i < text.size() && isDigit(text[i]))
                number += asciiDigit(text[i++]);
            if (i + 1 < text.size() && text[i] == QLatin1Char(' ') && isDigit(text[i + 1]))
                number += text[i++];
            else
                break;
        }
        numbers << number;
        if (numbers.size() > mostNumbers)
            return {};
        pattern += QLatin1Char('%') + QString::number(numbers.size());
    }
    if (numbers.isEmpty())
        return {};
    bool fits = false;
    const int first = numbers.front().toInt(&fits);
    // A message without plural forms is not found by every number: asked
    // for again without it.
    const QByteArray source = pattern.toUtf8();
    QString translated = heldTextTranslation(translator, source.constData(), fits ? first : -1);
    if (translated.isEmpty())
        translated = heldTextTranslation(translator, source.constData());
    if (translated.isEmpty())
        return {};
    // Put back by hand rather than by arg(): a translation may leave a number out.
    for (qsizetype k = numbers.size(); k >= 1; --k)
        translated.replace(QLatin1Char('%') + QString::number(k), numbers[k - 1]);
    return translated;
}

// A marked text's translation, or its Japanese when the catalogue lacks it. A
// message without plural forms is not found by every count: asked for again
// without it.
QString markedTranslation(const QTranslator& translator, const TranslatableText& text, std::optional<int> count)
{
    QString translated = translator.translate(text.context, text.source, nullptr, count.value_or(-1));
    if (translated.isEmpty() && count)
        translated = translator.translate(text.context, text.source);
    return translated.isEmpty() ? QString::fromUtf8(text.source) : translated;
}

// The pattern with %n and %1 to %9 filled in, in one pass, so that what an
// argument brings is never read as a marker.
QString filledIn(const QString& pattern, std::optional<int> count, const QStringList& arguments)
{
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const QChar next = pattern[i + 1];
            if (next == QLatin1Char('n') && count) {
                result += QString::number(*count);
                ++i;
                continue;
            }
            const int index = next.unicode() - u'1';
            if (index >= 0 && index < 9 && index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString translatedComposed(const QTranslator& translator, const ComposedText& text)
{
    if (text.isLiteral())
        return fromCp932(text.literal);
    QStringList arguments;
    for (const ComposedText& argument : text.arguments)
        arguments << translatedComposed(translator, argument);
    return filledIn(markedTranslation(translator, text.pattern, text.count), text.count, arguments);
}

// The text's translation, whole or by its pattern; a null string when the
// catalogue has neither.
QString translatedWhole(const QTranslator& translator, const QString& text)
{
    QString translated = heldTextTranslation(translator, text.toUtf8().constData());
    if (!translated.isEmpty())
        return translated;
    return byPattern(translator, text);
}

}  // namespace

bool useLanguage(std::string_view code)
{
    if (code == "ja") {
        catalogue() = {"ja", nullptr};
        return true;
    }
    if (code != "en")
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/minaris_%1.qm").arg(QLatin1String(code.data(), code.size()))))
        return false;
    catalogue() = {"en", std::move(translator)};
    return true;
}

std::string_view languageInUse() { return catalogue().code; }

QString shownText(const TranslatableText& text, std::optional<int> count)
{
    if (const QTranslator* translator = catalogue().translator.get())
        return filledIn(markedTranslation(*translator, text, count), count, {});
    return filledIn(QString::fromUtf8(text.source), count, {});
}

QString shownText(const char* context, const Text& text)
{
    if (!catalogue().translator)
        return fromCp932(text);
    const QByteArray source = fromCp932(text).toUtf8();
    return shownText(TranslatableText{context, source.constData()});
}

QString shownText(const ComposedText& text)
{
    // Japanese is the text as the program has always made it, byte for byte.
    if (const QTranslator* translator = catalogue().translator.get())
        return translatedComposed(*translator, text);
    return fromCp932(japaneseText(text));
}

QString shownText(const QString& text)
{
    const QTranslator* translator = catalogue().translator.get();
    if (!translator || text.size() > qsizetype(longestTranslated) || text.trimmed().isEmpty())
        return text;
    QString whole = translatedWhole(*translator, text);
    if (!whole.isNull())
        return whole;
    // News put together from parts, as a list is written in Japanese:
    // each part on its own, joined as an English list is.
    const QChar listComma(u'、');
    if (!text.contains(listComma))
        return text;
    QStringList parts = text.split(listComma);
    bool translatedAny = false;
    for (QString& part : parts) {
        QString translated = translatedWhole(*translator, part);
        if (!translated.isNull()) {
            part = translated;
            translatedAny = true;
        }
    }
    return translatedAny ? parts.join(QStringLiteral(", ")) : text;
}

std::optional<QString> translation(const Text& text)
{
    if (!catalogue().translator || text.size() > longestTranslated)
        return std::nullopt;
    const QString own = fromCp932(text);
    QString shown = shownText(own);
    if (shown == own)
        return std::nullopt;
    return shown;
}

QString shownText(const Text& text)
{
    if (!catalogue().translator || text.size() > longestTranslated)
        return fromCp932(text);
    return shownText(fromCp932(text));
}

namespace {

class QtTranslations final : public Translations {
public:
    std::string shown(const Text& text) const override { return shownText(text).toStdString(); }
    std::string shown(const ComposedText& text) const override { return shownText(text).toStdString(); }
    std::string shown(const TranslatableText& text) const override { return shownText(text).toStdString(); }
    bool useLanguage(std::string_view code) override { return minaris::useLanguage(code); }
};

}  // namespace

Translations& qtTranslations()
{
    static QtTranslations translations;
    return translations;
}

}  // namespace minaris
