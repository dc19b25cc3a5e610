// A hint on a shipped stage: from an empty board (the longest walk of the deductions' order) and
// from a board one cell short of solved, on the table's largest and hardest stage.
#include "game/board/board_hint.h"
#include "game/data/game_data_manager.h"
#include "puzzle/board_size.h"
#include "puzzle/cfg/table_parser.h"
#include "puzzle/grader.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

const cfg::TbStage& Table() {
    static const cfg::TbStage table = [] {
        std::ifstream file(std::string(SKYLINE_SOURCE_DATA_DIR) +
                           std::string(skyline::GameDataManager::StageTablePath));
        std::ostringstream text;
        text << file.rdbuf();
        return cfg::ParseTbStage(text.str());
    }();
    return table;
}

// The last stage of the largest size: the table runs from gentle to hard.
const cfg::Stage& HardestStage() {
    const cfg::Stage* hardest = &Table().DataList().front();
    for (const cfg::Stage& stage : Table().DataList()) {
        if (puzzle::BoardSize(stage) >= puzzle::BoardSize(*hardest)) {
            hardest = &stage;
        }
    }
    return *hardest;
}

void HintOnAnEmptyBoard(benchmark::State& state) {
    const cfg::Stage& stage = HardestStage();
    const int n = puzzle::BoardSize(stage);
    const std::vector<int> empty(static_cast<std::size_t>(n * n), 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(skyline::NextHint(stage, empty));
    }
}
BENCHMARK(HintOnAnEmptyBoard);

void HintOneCellBeforeSolved(benchmark::State& state) {
    const cfg::Stage& stage = HardestStage();
    const int n = puzzle::BoardSize(stage);
    std::vector<int> board(static_cast<std::size_t>(n * n), 0);
    std::optional<skyline::BoardHint> last;
    while (const auto hint = skyline::NextHint(stage, board)) {
        last = hint;
        board[static_cast<std::size_t>(hint->row * n + hint->col)] = hint->height;
    }
    board[static_cast<std::size_t>(last->row * n + last->col)] = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(skyline::NextHint(stage, board));
    }
}
BENCHMARK(HintOneCellBeforeSolved);

} // namespace
