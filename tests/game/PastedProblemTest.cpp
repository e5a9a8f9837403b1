// What 問題を貼り付け takes from the clipboard: a board, or a link of the
// page that names one as the page reads its own address. Anything else is
// no problem, and a link names one only when its problem parameter is there
// once.
#include <gtest/gtest.h>

#include "game/GivenProblem.h"

namespace minaris::test {
namespace {

using Fault = GivenProblem::Fault;

std::string digitsOf(const solver::Row& row)
{
    std::string digits;
    for (int digit : row)
        digits += char('0' + digit);
    return digits;
}

TEST(PastedProblem, BoardsAndLinksOfThePage)
{
    struct Row {
        const char* clipboard;
        Fault fault;
        const char* board;  // the problem placed, or the board refused
    };
    const Row rows[] = {
        {"218954367", Fault::None, "218954367"},
        {" 2 1 8 9 5 4 3 6 7 \r\n", Fault::None, "218954367"},
        {"https://example.org/minaris/?problem=218954367", Fault::None, "218954367"},
        {"https://example.org/minaris/?problem=218954367&language=en", Fault::None, "218954367"},
        {"https://example.org/minaris/index.html?language=ja&problem=218954367#top", Fault::None, "218954367"},
        {"https://example.org/minaris/?problem=2%201%208%209%205%204%203%206%207", Fault::None, "218954367"},
        {"https://example.org/minaris/?problem=2+1+8+9+5+4+3+6+7", Fault::None, "218954367"},
        {"https://example.org/minaris/?problem=%32%31%38%39%35%34%33%36%37", Fault::None, "218954367"},
        {"https://example.org/minaris/?%70roblem=218954367", Fault::None, "218954367"},
        {"  https://example.org/minaris/?problem=218954367\r\n", Fault::None, "218954367"},
        {"file:///home/player/minaris/index.html?problem=432156789", Fault::None, "432156789"},
        {"?problem=218954367", Fault::None, "218954367"},
        // A problem that is none, as --problem refuses it.
        {"https://example.org/minaris/?problem=123456789", Fault::Solved, "123456789"},
        {"https://example.org/minaris/?problem=1+2+3+4+5+6+7+8+9&language=en", Fault::Solved, "123456789"},
        {"https://example.org/minaris/?problem=213456789", Fault::Unreachable, "213456789"},
        // No one problem in the link.
        {"https://example.org/minaris/", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?language=en", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=218954367&problem=218954367", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=218954367&problem=432156789", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=2189543671", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=21895436", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=2,1,8,9,5,4,3,6,7", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=21895436%37%", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=21895436%3", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?xproblem=218954367", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problems=218954367", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?Problem=218954367", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?language=en#problem=218954367", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/#problem=218954367", Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=218954367 https://example.org/minaris/?problem=432156789",
         Fault::NotABoard, nullptr},
        {"https://example.org/minaris/?problem=218954367\nhttps://example.org/minaris/?problem=432156789",
         Fault::NotABoard, nullptr},
        {"218954367 432156789", Fault::NotABoard, nullptr},
        {"problem=218954367", Fault::NotABoard, nullptr},
        {"the problem ?problem=218954367", Fault::NotABoard, nullptr},
        {"", Fault::NotABoard, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clipboard);
        const GivenProblem given = readPastedProblem(row.clipboard);
        EXPECT_EQ(given.fault, row.fault);
        if (row.board) {
            EXPECT_EQ(digitsOf(given.row), row.board);
        }
        EXPECT_EQ(given.complaint.empty(), row.fault == Fault::None);
    }
}

}  // namespace
}  // namespace minaris::test
