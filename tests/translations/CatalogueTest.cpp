// The catalogue that the program's English comes from: every message has its
// translation, finished and whole, and it holds exactly the texts that the
// sources mark. The second is asked of lupdate itself, run over the sources
// into a copy of the catalogue, so that a text marked, changed or removed
// without the catalogue brought up to date fails here, with its name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>

namespace minaris::test {
namespace {

struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    // What the <translation> says of itself: "unfinished", "vanished", ...
    QString state;
    QStringList forms;  // one for a message without plural forms
};

QString where(const Entry& entry) { return entry.context + QStringLiteral(": ") + entry.source; }

std::vector<Entry> readCatalogue(const QString& path, QString& problem)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot read ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Entry entry;
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    entry.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.state = xml.attributes().value(QLatin1String("type")).toString();
                    if (entry.numerus) {
                        while (xml.readNextStartElement())
                            entry.forms << xml.readElementText();
                    } else {
                        entry.forms << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.push_back(entry);
        }
    }
    if (xml.hasError())
        problem = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

const QString cataloguePath = QStringLiteral(MINARIS_SOURCE_DIR "/translations/minaris_en.ts");

// The markers a translation may hold: the ones its source has. One that the
// source lacks would be shown as it stands, "%3" in the middle of a message.
QSet<QString> markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    return found;
}

TEST(Catalogue, EveryMessageHasItsTranslation)
{
    QString problem;
    const std::vector<Entry> entries = readCatalogue(cataloguePath, problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_FALSE(entries.empty());
    for (const Entry& entry : entries) {
        SCOPED_TRACE(where(entry).toStdString());
        EXPECT_TRUE(entry.state.isEmpty()) << "the translation is " << entry.state.toStdString();
        // English has two plural forms: one, and every other count.
        EXPECT_EQ(entry.forms.size(), entry.numerus ? 2 : 1);
        for (const QString& form : entry.forms) {
            EXPECT_FALSE(form.trimmed().isEmpty());
            EXPECT_TRUE(markers(entry.source).contains(markers(form))) << form.toStdString();
        }
    }
}

TEST(Catalogue, HoldsExactlyTheTextsThatTheSourcesMark)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString regenerated = directory.filePath(QStringLiteral("minaris_en.ts"));
    ASSERT_TRUE(QFile::copy(cataloguePath, regenerated));
    QProcess lupdate;
    lupdate.start(QStringLiteral(MINARIS_CMAKE_COMMAND),
                  {QStringLiteral("-DLUPDATE=" MINARIS_LUPDATE), QStringLiteral("-DSOURCE_DIR=" MINARIS_SOURCE_DIR),
                   QStringLiteral("-DTS_FILE=") + regenerated, QStringLiteral("-P"),
                   QStringLiteral(MINARIS_SOURCE_DIR "/cmake/UpdateTranslations.cmake")});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QString problem;
    const std::vector<Entry> kept = readCatalogue(cataloguePath, problem);
    const std::vector<Entry> marked = readCatalogue(regenerated, problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // By context, source and whether it has plural forms.
    auto keys = [](const std::vector<Entry>& entries) {
        std::set<std::string> found;
        for (const Entry& entry : entries)
            found.insert((where(entry) + (entry.numerus ? QStringLiteral(" (plural)") : QString())).toStdString());
        return found;
    };
    const std::set<std::string> inCatalogue = keys(kept);
    for (const std::string& text : keys(marked))
        EXPECT_TRUE(inCatalogue.count(text)) << "marked but not in the catalogue: " << text;
    const std::set<std::string> inSources = keys(marked);
    for (const std::string& text : inCatalogue)
        EXPECT_TRUE(inSources.count(text)) << "in the catalogue but marked nowhere: " << text;
    for (const Entry& entry : marked)
        EXPECT_TRUE(entry.state.isEmpty()) << where(entry).toStdString() << " is " << entry.state.toStdString();
}

}  // namespace
}  // namespace minaris::test
