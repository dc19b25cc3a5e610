// The lobby's endless choice: the size and grade buttons step only through blocks the game can
// make on signs alone, the choice survives a restart, and a stored choice no block has reads as
// the default with one warning.
#include "game/lobby/block_chooser.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"
#include "game/data/data_manager_world.h"

#include <gtest/gtest.h>

#include <string>

using namespace skyline;
using engine::PlayerPrefs;

namespace {

struct BlockChooserWorld : testing_support::DataManagerWorld {
    BlockChooser* chooser = nullptr;

    BlockChooser* Lobby() {
        scenes.RegisterScene("Lobby", [this](engine::Scene& s) {
            chooser = s.CreateGameObject("Blocks")->AddComponent<BlockChooser>();
        });
        scenes.LoadSceneNow("Lobby");
        world.StepFrames(1);
        return chooser;
    }
};

std::string Clicked(BlockChooser& chooser, const std::string& buttons) {
    for (const char button : buttons) {
        if (button == 's') {
            chooser.OnSizeBtnClick();
        } else {
            chooser.OnGradeBtnClick();
        }
    }
    return puzzle::ChoiceText(chooser.Choice());
}

TEST_F(BlockChooserWorld, TheButtonsStepOnlyThroughBlocksTheGameCanMake) {
    const struct {
        const char* from;
        const char* buttons; // s: size, g: grade
        const char* to;
    } cases[] = {
        {"5:orderings", "s", "6:orderings"},
        {"6:orderings", "s", "4:orderings"}, // round to the smallest
        {"5:bounds", "s", "6:orderings"},    // 6 x 6 has no bounds nor singles on signs alone
        {"5:singles", "ss", "4:bounds"},     // 4 x 4 has no singles: the nearest gentler
        {"5:singles", "sss", "5:singles"},   // the grade asked for comes back with its size
        {"4:bounds", "g", "4:orderings"},    // 4 x 4 has no singles
        {"6:guess", "g", "6:orderings"},     // round, past bounds and singles
        {"5:bounds", "gggg", "5:guess"},
        {"5:guess", "g", "5:bounds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.buttons);
        PlayerPrefs::SetString(BlockChooser::ChoiceKey, c.from);
        BlockChooser* chooser = Lobby();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(Clicked(*chooser, c.buttons), c.to);
        EXPECT_EQ(PlayerPrefs::GetString(BlockChooser::ChoiceKey), c.to);
        EXPECT_EQ(SavedPrefs().GetString(BlockChooser::ChoiceKey), c.to); // saved at once
    }
}

TEST_F(BlockChooserWorld, AStoredChoiceNoBlockHasReadsAsTheDefaultWithOneWarning) {
    for (const char* stored : {"6:bounds", "9:crossing", "five"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(BlockChooser::ChoiceKey, stored);
        int warnings = 0;
        const engine::ScopedLogSink log([&](engine::LogLevel level, const std::string& text) {
            warnings += level == engine::LogLevel::Warning && text.find(stored) != std::string::npos;
        });
        BlockChooser* chooser = Lobby();
        EXPECT_EQ(puzzle::ChoiceText(chooser->Choice()), "5:orderings");
        EXPECT_EQ(warnings, 1);
    }
}

} // namespace
