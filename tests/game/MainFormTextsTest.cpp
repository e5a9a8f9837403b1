// The main form's captions come from its record, where no marker can be, so
// the game lists them for the catalogue: a caption added to the form's source
// without its line in the list would be shown untranslated.
#include "game/MainFormTexts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace minaris::test {
namespace {

void collectCaptions(const QJsonValue& value, QStringList& captions)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.size() == 2 && array[0] == QLatin1String("CAPTION") && array[1].isString())
            captions << array[1].toString();
        for (const QJsonValue& item : array)
            collectCaptions(item, captions);
    } else if (value.isObject()) {
        for (const QJsonValue& item : value.toObject())
            collectCaptions(item, captions);
    }
}

// Captions in ASCII (an address) are the same in every language.
bool isJapanese(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            return true;
    }
    return false;
}

TEST(MainFormTexts, EveryJapaneseCaptionOfTheFormIsMarked)
{
    QFile source(QStringLiteral(MINARIS_SOURCE_DIR "/forms/MAINFORM.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QJsonDocument document = QJsonDocument::fromJson(source.readAll());
    QStringList captions;
    collectCaptions(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), captions);
    ASSERT_FALSE(captions.isEmpty());

    QSet<QString> marked;
    for (const TranslatableText& text : mainFormTexts()) {
        EXPECT_STREQ(text.context, "MainForm");
        marked << QString::fromUtf8(text.source);
    }
    for (const QString& caption : captions) {
        if (isJapanese(caption)) {
            EXPECT_TRUE(marked.contains(caption)) << caption.toStdString();
        }
    }
}

}  // namespace
}  // namespace minaris::test
