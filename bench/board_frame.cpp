// A headless frame of the play scene on the table's first 5 x 5 board, filled but for one cell: as
// it stands, and with the far corner selected behind tall blocks and a hint shown, where the frame
// also turns the blocks in front see-through and puts the hint's words again for the view.
#include "content/game_content.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/physics/collider.h"
#include "engine/services/player_prefs.h"
#include "engine/services/user_data.h"
#include "game/board/board_hint.h"
#include "game/board/game_director.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kStage = 26; // Modern, 5 x 5

// The world owns the runtime the director lives in, so the raw director pointer is valid only
// while world is alive. It stays null when the play scene did not start, and callers test for
// that.
struct Board {
    std::unique_ptr<engine::HeadlessWorld> world;
    skyline::GameDirector* director = nullptr;
};

Board FilledBoard() {
    Board board;
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "skyline-bench-board-frame";
    // The benchmark library may call the function several times, and each call comes through here,
    // so wiping the folder keeps preferences saved by one call out of the next.
    std::filesystem::remove_all(home);
    engine::SetUserDataDirectory(home);
    board.world = std::make_unique<engine::HeadlessWorld>(1080, 2340);
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::SetInt(std::string(skyline::GameDataManager::FirstKey), 1);
    engine::PlayerPrefs::SetInt(skyline::GameDataManager::PlayingStageKey, kStage);
    engine::PlayerPrefs::SetInt(skyline::GameDataManager::UnLockedStageKey, kStage);
    engine::Runtime& runtime = board.world->GetRuntime();
    skyline::content::RegisterGameContent(runtime, {});
    runtime.Scenes().LoadSceneNow(skyline::content::BootScene);
    // The cap of 600 frames keeps a start that never reaches the play scene from looping forever.
    for (int frame = 0; frame < 600 && runtime.Scenes().ActiveScene().Name() != skyline::GameMgr::GameScene;
         ++frame) {
        board.world->Step();
    }
    board.world->Step();
    board.director = engine::FindObjectOfType<skyline::GameDirector>();
    if (!board.director) {
        return board;
    }
    const int n = board.director->Slots().Size();
    const cfg::Stage* stage = skyline::GameDataManager::Instance()->GetStageConfig(kStage);
    std::vector<int> heights(static_cast<std::size_t>(n * n), 0);
    // Solves the stage in a local array before the director's board is touched. Each hint is
    // written back so that the next call sees it, and the loop ends when no hint is left. Cells
    // are row-major: with n = 5, row 2 and column 3 give index 13.
    while (const auto hint = skyline::NextHint(*stage, heights)) {
        heights[static_cast<std::size_t>(hint->row * n + hint->col)] = hint->height;
    }
    // Stops one short: with n = 5 it fills cells 0 to 23 and leaves 24, at row 4, column 4, which
    // is the corner the second case selects.
    for (int cell = 0; cell + 1 < n * n; ++cell) {
        engine::RaycastHit hit;
        hit.collider =
            board.director->Slots().At(cell / n, cell % n)->Building->GetComponent<engine::Collider>();
        // The building click must come first, since the place click passes only a height and no
        // cell.
        board.director->OnBuildingClick(hit);
        board.director->OnPlaceClick(heights[static_cast<std::size_t>(cell)]);
    }
    board.director->DropChosenHeight();
    board.world->Step();
    return board;
}

void BM_BoardFrame(benchmark::State& state) {
    Board board = FilledBoard();
    if (!board.director) {
        state.SkipWithError("the play scene did not start");
        return;
    }
    // Selection and hint happen once, before the timed loop, so the figure covers the frames that
    // follow and not the clicks.
    if (state.range(0) != 0) {
        const int n = board.director->Slots().Size();
        engine::RaycastHit hit;
        hit.collider = board.director->Slots().At(n - 1, n - 1)->Building->GetComponent<engine::Collider>();
        board.director->OnBuildingClick(hit);
        board.director->ShowHint();
    }
    for (auto _ : state) {
        board.world->Step();
    }
    state.SetLabel(state.range(0) != 0 ? "a cell selected behind blocks, a hint shown" : "as it stands");
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
