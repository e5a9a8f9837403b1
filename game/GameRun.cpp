#include "game/GameRun.h"

#include "game/GameSession.h"
#include "game/GivenProblem.h"
#include "game/MainModule.h"

namespace minaris {

void runGame(Services& services, const std::optional<solver::Row>& firstProblem)
{
    MainModule module(services);
    GameSession session(module, services);
    if (firstProblem)
        module.giveFirstProblem(*firstProblem);
    module.run();
}

std::optional<std::string> takeProblemOption(std::string_view board, std::optional<solver::Row>& firstProblem)
{
    const GivenProblem given = readProblemBoard(board);
    if (!given.complaint.empty())
        return given.complaint;
    firstProblem = given.row;
    return std::nullopt;
}

}  // namespace minaris
