// minaris-make-distance-table: writes a C++ source that holds the solver's
// distance table, so that every program linking the solver carries it built
// in instead of searching when it is first asked.
#include <cstdio>
#include <memory>

#include "game/Solver.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: minaris-make-distance-table OUTPUT.cpp\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const auto table = std::make_unique<minaris::solver::DistanceTable>();
    std::fputs("// Written by minaris-make-distance-table at build time: the distance from\n"
               "// solved of every reachable board, in the order of the solver's indices.\n"
               "#include \"tools/BuiltInDistances.h\"\n"
               "\n"
               "namespace minaris::solver {\n"
               "\n"
               "namespace {\n"
               "\n"
               "constexpr DistanceTable::Distances distances = {\n",
               out);
    std::size_t column = 0;
    for (const std::uint8_t distance : table->distances()) {
        std::fprintf(out, "%u,", unsigned(distance));
        if (++column % 32 == 0)
            std::fputc('\n', out);
    }
    std::fputs("\n};\n"
               "\n"
               "}  // namespace\n"
               "\n"
               "constinit const DistanceTable builtInTable(distances);\n"
               "\n"
               "const DistanceTable& table() { return builtInTable; }\n"
               "\n"
               "}  // namespace minaris::solver\n",
               out);
    return std::fclose(out) == 0 ? 0 : 1;
}
