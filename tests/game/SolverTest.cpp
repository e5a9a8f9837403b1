// The solver: the distance of every board, the shortest solutions walked from
// it, and the boards it refuses.
#include "game/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace minaris::solver {
namespace {

Row rowOf(const char* digits)
{
    const ParsedRow parsed = parseRow(digits);
    EXPECT_EQ(parsed.fault, Fault::None) << digits;
    return parsed.row;
}

Row afterMoves(Row row, const std::string& moves)
{
    for (char move : moves)
        row = applied(row, move - '0');
    return row;
}

TEST(Solver, CountsTheBoardsAtEachDistance)
{
    const std::array<std::size_t, farthest + 1> expected = {1,     5,     17,    51,    138,   361,   911,  2175, 4940,
                                                            10746, 21440, 35826, 46267, 40125, 16770, 1655, 12};
    EXPECT_EQ(distanceCounts(), expected);
}

// Every arrangement of the nine digits: the odd ones are refused; for the even
// ones the table is the true distance (0 only for solved, and otherwise one
// more than the nearest neighbour's), and the solution walked from it is that
// long, solves the board and starts with the hint.
TEST(Solver, EveryBoardIsSolvedInItsDistance)
{
    Row row = solvedRow;
    std::size_t even = 0;
    do {
        const Solution solution = shortestSolution(row);
        const int d = distance(row);
        if (check(row) == Fault::Unreachable) {
            ASSERT_EQ(solution.fault, Fault::Unreachable);
            ASSERT_EQ(d, -1);
            ASSERT_EQ(hint(row), 0);
            continue;
        }
        ++even;
        ASSERT_EQ(solution.fault, Fault::None);
        ASSERT_EQ(d == 0, row == solvedRow);
        if (d > 0) {
            int nearest = farthest + 1;
            for (int operation = 1; operation <= 5; ++operation)
                nearest = std::min(nearest, distance(applied(row, operation)));
            ASSERT_EQ(d, nearest + 1);
        }
        ASSERT_EQ(solution.moves.size(), std::size_t(d));
        ASSERT_EQ(afterMoves(row, solution.moves), solvedRow);
        ASSERT_EQ(hint(row), d == 0 ? 0 : solution.moves[0] - '0');
    } while (std::next_permutation(row.begin(), row.end()));
    EXPECT_EQ(even, reachableBoards);
}

// Among equally short ways on, each move is the lowest-numbered operation.
TEST(Solver, ShortestSolutionsOfKnownBoards)
{
    struct Case {
        const char* board;
        const char* moves;
    };
    const Case cases[] = {
        {"123456789", ""},
        {"432156789", "1"},
        // The problem made by 3, 1, 5, 2, 4, 1, whose answer is 142513.
        {"218954367", "124513"},
        {"987654321", "145145"},
        {"912345678", "12123434"},
        {"432198765", "134343"},
        // The twelve boards 16 moves away.
        {"138245796", "1432132134325435"},
        {"142569738", "1213213243254353"},
        {"148536972", "1321321324324543"},
        {"195246837", "1215132153432451"},
        {"254187396", "1213513212432143"},
        {"273145869", "1343543215343215"},
        {"351486927", "1214351321243243"},
        {"372468519", "1234521434321324"},
        {"381426957", "1351432432123543"},
        {"413568279", "1243243212435125"},
        {"417329658", "1213254321321452"},
        {"831475269", "1351252143243245"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        const Row row = rowOf(c.board);
        const Solution solution = shortestSolution(row);
        EXPECT_EQ(solution.fault, Fault::None);
        EXPECT_EQ(solution.moves, c.moves);
        EXPECT_EQ(distance(row), int(std::string(c.moves).size()));
    }
}

TEST(Solver, RefusesBoardsThatAreNotNineDigitsOrNotReachable)
{
    struct Case {
        const char* text;
        Fault fault;
    };
    const Case cases[] = {
        {"123456789", Fault::None},
        {"", Fault::Malformed},
        {"12345678", Fault::Malformed},
        {"1234567890", Fault::Malformed},
        {"123456788", Fault::Malformed},
        {"023456789", Fault::Malformed},
        {"12345678a", Fault::Malformed},
        {" 23456789", Fault::Malformed},
        {"1 2 3 4 5 6 7 8 9", Fault::Malformed},
        // One exchange away from solved: odd, so no operations make it.
        {"213456789", Fault::Unreachable},
        {"219854367", Fault::Unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseRow(c.text).fault, c.fault);
    }

    const Row rows[] = {
        {0, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 2, 3, 4, 5, 6, 7, 8, 9}, {-1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 1, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(check(row), Fault::Malformed);
        EXPECT_EQ(distance(row), -1);
        EXPECT_EQ(hint(row), 0);
        const Solution solution = shortestSolution(row);
        EXPECT_EQ(solution.fault, Fault::Malformed);
        EXPECT_TRUE(solution.moves.empty());
    }
}

}  // namespace
}  // namespace minaris::solver
