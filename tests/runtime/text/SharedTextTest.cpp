// Texts shared by several holders that grow at their end: what each holder
// reads is what a copy of its own would read, however the others grow.
#include "runtime/text/SharedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minaris {
namespace {

// Steps over numbered holders, each beside the plain string it should equal:
// "c1" a copy of holder 1, "s1:3" holder 1's first 3 bytes, "a1:xy" holder 1
// with "xy" appended, "e" a new empty holder.
struct Holders {
    std::vector<SharedText> texts{SharedText()};
    std::vector<std::string> expected{""};

    void run(const std::string& step)
    {
        const std::size_t colon = step.find(':');
        const std::size_t which = step.size() > 1 ? std::stoul(step.substr(1, colon)) : 0;
        switch (step[0]) {
        case 'e':
            texts.emplace_back();
            expected.emplace_back();
            break;
        case 'c':
            texts.push_back(texts.at(which));
            expected.push_back(expected.at(which));
            break;
        case 's': {
            const std::size_t length = std::stoul(step.substr(colon + 1));
            texts.push_back(texts.at(which).start(length));
            expected.push_back(expected.at(which).substr(0, length));
            break;
        }
        case 'a':
            texts.at(which) += step.substr(colon + 1);
            expected.at(which) += step.substr(colon + 1);
            break;
        }
    }
};

TEST(SharedText, EachHolderReadsItsOwnTextWhateverTheOthersAppend)
{
    const std::vector<std::vector<std::string>> plays = {
        // One holder growing, a copy left behind at each length.
        {"a0:12", "c0", "a0:3", "c0", "a0:45", "c0"},
        // Two holders at the same end growing apart.
        {"a0:12", "c0", "a0:3", "a1:4", "a0:5", "a1:6"},
        // A start taken back and grown again, as undo and a move do: the same
        // byte shares on, another copies, and the longer holder keeps its own.
        {"a0:1234", "s0:2", "a1:3", "a1:5", "a0:6", "s0:1", "a2:2", "a2:9"},
        // Starts of every length, and an empty start grown.
        {"a0:abc", "s0:0", "s0:9", "a1:x", "a2:d", "a0:e"},
        // Whole texts read before and after the others grow.
        {"a0:ab", "c0", "a1:c", "a0:d", "s1:1", "a2:b", "a2:c"},
        {"e", "a1:z", "c1", "a1:y", "a2:x"},
    };
    for (const auto& play : plays) {
        Holders holders;
        std::string done;
        for (const std::string& step : play) {
            holders.run(step);
            done += step + " ";
            for (std::size_t i = 0; i < holders.texts.size(); ++i) {
                const SharedText& text = holders.texts[i];
                const std::string& expected = holders.expected[i];
                ASSERT_EQ(text.text(), expected) << "holder " << i << " after " << done;
                ASSERT_EQ(text.size(), expected.size()) << "holder " << i << " after " << done;
                ASSERT_EQ(text.part(1, 2), expected.substr(std::min<std::size_t>(1, expected.size()), 2))
                    << "holder " << i << " after " << done;
            }
            for (std::size_t i = 0; i < holders.texts.size(); ++i) {
                for (std::size_t j = 0; j < holders.texts.size(); ++j) {
                    const std::string& a = holders.expected[i];
                    const std::string& b = holders.expected[j];
                    EXPECT_EQ(holders.texts[i].startsWith(holders.texts[j]), a.compare(0, b.size(), b) == 0)
                        << i << " and " << j << " after " << done;
                    EXPECT_EQ(holders.texts[i] == holders.texts[j], a == b) << i << " and " << j << " after " << done;
                }
            }
        }
    }
}

// A text growing at the end of the bytes it shares extends them in place:
// the label and the undo history holding earlier lengths cost no copy.
TEST(SharedText, GrowsInPlaceAtTheEndOfItsBytes)
{
    SharedText order("1");
    const std::string* bytes = &order.text();
    std::vector<SharedText> earlier;
    for (int i = 0; i < 1000; ++i) {
        earlier.push_back(order);
        order += "2";
    }
    EXPECT_EQ(&order.text(), bytes);
    EXPECT_EQ(earlier[10].text(), std::string("1") + std::string(10, '2'));
    EXPECT_TRUE(order.startsWith(earlier[500]));
}

}  // namespace
}  // namespace minaris
