/*
 * Plays the lobby background frame by frame and compares which effect is active with an expected
 * string. PlayCycle builds a fresh world per case, gives the player its effects and intervals
 * before the first step, and writes one letter for each frame, so timing, order and overlap are
 * all read from the same text.
 */
#include "game/lobby/lobby_bg_player.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using skyline::LobbyBgPlayer;

// The effects shown after each frame of `seconds` game time: the letter of the one shown, '-' for
// none and '*' for more than one.
std::string PlayCycle(const std::vector<float>& intervals, int frames, float seconds) {
    engine::HeadlessWorld world;
    std::vector<engine::GameObject*> effects;
    auto* player = engine::CreateGameObject("Background")->AddComponent<LobbyBgPlayer>();
    for (float interval : intervals) {
        effects.push_back(engine::CreateGameObject("Effect"));
        player->_bgEffectCells.push_back({effects.back(), interval});
    }
    std::string shown;
    for (int frame = 0; frame < frames; ++frame) {
        world.Step(seconds);
        std::string now;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            if (effects[i]->ActiveSelf()) {
                now += static_cast<char>('A' + i);
            }
        }
        // Two active effects become '*', so an overlap cannot pass for either one of them.
        shown += now.empty() ? '-' : now.size() > 1 ? '*' : now[0];
    }
    return shown;
}

TEST(LobbyBgPlayer, ShowsOneEffectAtATimeEachForItsOwnInterval) {
    struct Case {
        const char* name;
        std::vector<float> intervals;
        float frameSeconds;
        const char* shown;
    };
    // At 0.5 s a frame, 2 s is four letters A and 3 s is six letters B. An interval of 0 still
    // gets one frame, hence A, then B for 1 s or two frames.
    for (const Case& c : {
             Case{"a single cell stays shown for good", {1.0f}, 0.5f, "AAAAAAAA"},
             Case{"2 s then 3 s, then round again", {2.0f, 3.0f}, 0.5f, "AAAABBBBBBAAAA"},
             Case{"an interval of 0 moves on at the next frame", {0.0f, 1.0f}, 0.5f, "ABBABBA"},
         }) {
        // The expected text also sets how many frames are run.
        EXPECT_EQ(PlayCycle(c.intervals, static_cast<int>(std::string(c.shown).size()), c.frameSeconds),
                  c.shown)
            << c.name;
    }
}

TEST(LobbyBgPlayer, WithoutEffectsItWarnsOnceAndDoesNothing) {
    engine::HeadlessWorld world;
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    engine::CreateGameObject("Background")->AddComponent<LobbyBgPlayer>();
    // Three frames, so a warning repeated in each would be counted three times.
    world.StepFrames(3);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "no background effects"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

} // namespace
