// The main window in each language: every caption, the solved message
// included, fits its control on one line as the Japanese ones do, and the
// program reads back the texts it wrote, whatever the window shows.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>

#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/text/ShownText.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

class MainFormLanguages : public RuntimeFixture {
protected:
    void TearDown() override
    {
        RuntimeFixture::TearDown();
        useLanguage("ja");
    }
};

// The controls whose captions are words, and the texts that the game writes
// into them beside the form's own: the solved message at the longest count
// that a shortest game leaves there, and at a long one.
struct CaptionRow {
    const char* control;
    const char* caption;  // UTF-8; nullptr for the form's own
};
const CaptionRow captions[] = {
    {"TEXT1", nullptr},           {"BUTTON1", nullptr},
    {"BUTTON2", nullptr},         {"BUTTON3", nullptr},
    {"BUTTON4", nullptr},         {"BUTTON5", nullptr},
    {"BUTTON6", nullptr},         {"BUTTON7", nullptr},
    {"BUTTON8", nullptr},         {"TEXT16", nullptr},
    {"TEXT18", nullptr},          {"TEXT2", nullptr},
    {"TEXT17", " 16   正解です"}, {"TEXT17", " 999999   正解です"},
};

TEST_F(MainFormLanguages, EveryCaptionFitsItsControlOnOneLine)
{
    for (const char* language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(useLanguage(language));
        Form& form = loadMainForm();
        if (std::string_view(language) == "en") {
            EXPECT_EQ(form.widget()->windowTitle(), QStringLiteral("Minaris"));
        }
        for (const CaptionRow& row : captions) {
            SCOPED_TRACE(row.control);
            Control* control = form.controls().find(row.control);
            ASSERT_NE(control, nullptr);
            if (row.caption)
                control->setCaption(textFromUtf8(row.caption));
            QWidget* shown = control->widget();
            const QFontMetricsF metrics(shown->font());
            if (auto* button = qobject_cast<QPushButton*>(shown)) {
                const int margin = shown->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, shown);
                EXPECT_LE(metrics.horizontalAdvance(button->text()), shown->width() - 2 * margin)
                    << button->text().toStdString();
                continue;
            }
            auto* label = dynamic_cast<LabelWidget*>(shown);
            ASSERT_NE(label, nullptr);
            const int alignment = std::string_view(row.control) == "TEXT2" ? Qt::AlignHCenter : Qt::AlignLeft;
            const QRectF bounds = metrics.boundingRect(QRectF(QPointF(0, 0), QSizeF(shown->size())),
                                                       alignment | Qt::TextWordWrap, label->shownText());
            EXPECT_LE(bounds.width(), shown->width()) << label->shownText().toStdString();
            EXPECT_LT(bounds.height(), 2 * metrics.lineSpacing()) << "wraps: " << label->shownText().toStdString();
        }
    }
}

TEST_F(MainFormLanguages, TheProgramReadsBackWhatItWroteWhateverIsShown)
{
    ASSERT_TRUE(useLanguage("en"));
    Form& form = loadMainForm();
    struct Row {
        const char* control;
        const char* text;
        const char* shown;
    };
    const Row rows[] = {
        {"BUTTON6", "問題作成", "New puzzle"},
        {"TEXT17", " 7   正解です", " 7   Solved!"},
        {"TEXT16", "変換回数", "Moves"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        Control* control = form.controls().find(row.control);
        ASSERT_NE(control, nullptr);
        control->setCaption(textFromUtf8(row.text));
        EXPECT_EQ(control->caption(), textFromUtf8(row.text));
        QWidget* shown = control->widget();
        if (auto* button = qobject_cast<QPushButton*>(shown)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(row.shown));
        } else {
            EXPECT_EQ(dynamic_cast<LabelWidget*>(shown)->shownText(), QString::fromUtf8(row.shown));
        }
    }
    EXPECT_EQ(form.caption(), textFromUtf8("ミナリス"));
}

}  // namespace
}  // namespace minaris::test
