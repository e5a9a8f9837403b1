// What a screen reader reads of the main form beside what the window shows,
// in the window's language.
#include "game/MainFormSpeech.h"

#include <gtest/gtest.h>

#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/text/ShownText.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

class MainFormSpeech : public RuntimeFixture {
protected:
    void TearDown() override
    {
        RuntimeFixture::TearDown();
        useLanguage("ja");
    }
};

TEST_F(MainFormSpeech, SpokenNamesAndDescriptionsInEnglish)
{
    ASSERT_TRUE(useLanguage("en"));
    Form& form = loadMainForm();
    addMainFormSpeech(form);
    EXPECT_EQ(form.controls().find("BUTTON1")->widget()->accessibleDescription(),
              QStringLiteral("Reverses positions 1 to 4"));
    EXPECT_EQ(form.controls().find("BUTTON5")->widget()->accessibleDescription(),
              QStringLiteral("Reverses positions 8, 9, 1 and 2"));
    EXPECT_EQ(form.controls().find("EDIT1")->widget()->accessibleName(), QStringLiteral("Number of operations"));
    form.controls().find("TEXT15")->setCaption(textFromUtf8("2 1 8 9 5 4 3 6 7 \r"));
    EXPECT_EQ(dynamic_cast<LabelWidget*>(form.controls().find("TEXT15")->widget())->spokenText(),
              QStringLiteral("Newest: 2 1 8 9 5 4 3 6 7"));
}

}  // namespace
}  // namespace minaris::test
