// The answers that generations give, pinned: for counts small and large and
// clocks at different seconds, the digest of the answer, the board it leaves
// and the generator's state afterwards (which says how many draws were made).
// Any change to how a problem is made must leave every one of them as it is.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cmath>

#include "game/DrawnOperation.h"
#include "game/MainModule.h"
#include "tests/game/FakeServices.h"

namespace minaris::test {
namespace {

struct Generation {
    Text answerDigest;  // SHA-256 of the answer, in hexadecimal
    Text board;         // the generated board's text
    std::uint32_t state;
};

Generation generate(FakeServices& rt, MainModule& game, const char* time, float count)
{
    rt.clock.fix(time);
    game.SHUFFLES = count;
    game.GENERATE_PROBLEM();
    const Text& answer = game.ANSWER_ORDER;
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(answer.data(), qsizetype(answer.size())), QCryptographicHash::Sha256);
    return {digest.toHex().toStdString(), game.BOARD_TEXT, rt.random().state()};
}

void expectSame(const Generation& made, const Generation& pinned)
{
    EXPECT_EQ(made.answerDigest, pinned.answerDigest);
    EXPECT_EQ(made.board, pinned.board);
    EXPECT_EQ(made.state, pinned.state);
}

TEST(AnswerDigest, EachCountAndClockGivesItsPinnedAnswer)
{
    const struct {
        const char* time;
        float count;
        Generation pinned;
    } cases[] = {
        {"12:34:56",
         1.0f,
         {"d4735e3a265e16eee03f59718b9b5d03019c07d8b6c51f90da3a666eec13ab35", "1 5 4 3 2 6 7 8 9 \r", 1056174311u}},
        {"00:00:00",
         1.0f,
         {"6b86b273ff34fce19d6b804eff5a3f5747ada4eaa22f1d49c01e52ddb7875b4b", "4 3 2 1 5 6 7 8 9 \r", 317832095u}},
        {"23:59:07",
         6.0f,
         {"266e266e1c49b0cc6316141a86f67d2f8aac72c1e224aa16d53625a200876bf3", "3 4 2 1 5 9 8 6 7 \r", 3262116842u}},
        {"12:34:56",
         6.0f,
         {"90b6f771b28ea575af649307d0d8b1c68c3ccaed133f16e7e645ab8d4b522b86", "6 7 2 9 8 1 5 3 4 \r", 3988419140u}},
        {"08:15:30",
         6.0f,
         {"94b7527e2ae645a6adba34aa8f33ad5efe02fcf8318b0d5b0dfca73ee9309355", "8 9 2 4 3 1 5 6 7 \r", 2674797891u}},
        {"00:00:00",
         2.9f,
         {"031b4af5197ec30a926f48cf40e11a7dbc470048a21e4003b7a3c07c5dab1baa", "9 8 2 1 5 6 7 3 4 \r", 3979171502u}},
        {"19:42:59",
         -3.0f,
         {"4b227777d4dd1fc61c6f884f48641d02b4d121d3fd328cb08b5531fcacdabf8a", "1 2 3 4 5 9 8 7 6 \r", 2936911078u}},
        {"12:34:56",
         1000.0f,
         {"84e1e4c61572de7ab23881f887db00f3edb9c7ccf7e52de24d11aff29a282827", "7 3 1 9 4 8 5 2 6 \r", 4127994654u}},
        {"08:15:30",
         1000.0f,
         {"8fefdcb56912c1d1be7c6fd47e6b9083c3ece3b1c630165f3dad86d29c790a95", "4 9 7 8 2 6 5 1 3 \r", 705537647u}},
        {"23:59:07",
         100000.0f,
         {"34648d2e29a53f8f8085ff401a01c060aa4d7dc2004c206b5c7206cef2fed960", "4 5 9 1 7 2 3 8 6 \r", 2936631282u}},
        {"00:00:00",
         100000.0f,
         {"215ee3c83b19ba24dc5d95e458a0f955d1c4088110145e11319fe31daefbce6c", "5 2 3 4 7 9 8 1 6 \r", 2526249444u}},
        {"12:34:56",
         16777215.0f,
         {"7958cc9f8745e7ee2fd77ac5ffd54038fcdd79c1e2af0c02d132f40d2a760ff0", "4 7 6 8 5 2 3 9 1 \r", 1579368779u}},
        {"19:42:59",
         16777215.0f,
         {"88f8059ff4d701466b096dec62db770e7da7f0ba5d9c3821895794b03e0f901d", "8 7 3 1 5 2 9 6 4 \r", 1188201455u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " count " + std::to_string(c.count));
        FakeServices rt;
        MainModule game{rt};
        expectSame(generate(rt, game, c.time, c.count), c.pinned);
    }
}

// The generator goes on from where the last generation left it, and the seed
// follows the clock from one generation to the next.
TEST(AnswerDigest, GenerationsInARowGoOnFromTheLastState)
{
    const struct {
        const char* time;
        float count;
        Generation pinned;
    } steps[] = {
        {"12:34:56",
         6.0f,
         {"90b6f771b28ea575af649307d0d8b1c68c3ccaed133f16e7e645ab8d4b522b86", "6 7 2 9 8 1 5 3 4 \r", 3988419140u}},
        {"12:34:56",
         6.0f,
         {"d6031197ecf1ee702939c38eb29925075c4f459b9ca69c52428740c73bf6199f", "3 7 6 5 4 1 2 8 9 \r", 1618385101u}},
        {"12:34:57",
         1000.0f,
         {"3d8dd83b74eaaa043f69c7db34c2773088b6d7d8d484e41ebfa40927be6fee3f", "6 7 5 9 2 3 1 8 4 \r", 2094559499u}},
        {"23:59:59",
         1.0f,
         {"4b227777d4dd1fc61c6f884f48641d02b4d121d3fd328cb08b5531fcacdabf8a", "1 2 3 4 5 9 8 7 6 \r", 3108270291u}},
        {"00:00:00",
         100000.0f,
         {"223927bb17b54cdcfed2901a5ab2584c9e63775842ebee482ba2fdec8e4d7ecf", "8 5 2 7 6 1 9 4 3 \r", 3658655874u}},
        {"00:00:00",
         7.0f,
         {"b2edaf63451d0365a92c95440e9645cae539f68c766b481451b7d7fe5d0eddd7", "1 2 8 9 5 7 6 4 3 \r", 398892778u}},
    };
    FakeServices rt;
    MainModule game{rt};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.time) + " count " + std::to_string(step.count));
        expectSame(generate(rt, game, step.time, step.count), step.pinned);
    }
}

// The answer keeps its operations in a form of its own and makes its text
// where it is asked for: a part of it from anywhere, across the places where
// its words meet, is that part of its whole text.
TEST(AnswerDigest, EveryPartOfTheAnswerIsThatPartOfItsWholeText)
{
    FakeServices rt;
    MainModule game{rt};
    for (const float count : {1.0f, 20.0f, 21.0f, 22.0f, 1000.0f}) {
        SCOPED_TRACE("count " + std::to_string(count));
        generate(rt, game, "12:34:56", count);
        const SharedText& answer = game.ANSWER_ORDER;
        ASSERT_TRUE(answer.madeOnDemand());
        const Text whole = answer.text();
        ASSERT_EQ(whole.size(), std::size_t(count));
        EXPECT_EQ(whole.find_first_not_of("12345"), Text::npos);
        for (std::size_t offset = 0; offset <= whole.size(); ++offset) {
            for (std::size_t length : {0u, 1u, 2u, 20u, 21u, 22u, 43u, 5000u})
                ASSERT_EQ(answer.part(offset, length), whole.substr(offset, length)) << offset << " " << length;
        }
    }
}

// The operation of a draw in whole numbers against the single-precision
// formula it stands for, over every value a draw can take.
TEST(AnswerDigest, EveryDrawGivesTheOperationOfTheSinglePrecisionFormula)
{
    std::uint32_t differing = 0;
    for (std::uint32_t numerator = 1; numerator < (1u << 23); ++numerator) {
        volatile float draw = static_cast<float>(numerator) * (1.0f / 8388608.0f);
        volatile float scaled = draw * 5;
        const int expected = static_cast<int>(std::floor(scaled + 1));
        if (drawnOperation(numerator) != expected && differing++ < 5)
            ADD_FAILURE() << "numerator " << numerator << ": " << drawnOperation(numerator) << " for " << expected;
    }
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace minaris::test
