// Keys as game code reads them: names as SDL writes them, the edges of a press, modifiers, and keys
// injected into a headless world reaching the frame in order.
#include "engine/backend/headless/headless_world.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

// The defaulted comparison lets a whole run of frames be checked as one vector; the braced rows
// below follow the field order down, held, up.
struct KeyReading {
    bool down, held, up;
    friend bool operator==(const KeyReading&, const KeyReading&) = default;
};

KeyReading Read(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

} // namespace

TEST(KeyNames, SdlNamesFindTheirKeysWhateverTheCase) {
    // Several names may share a key: keypad digits land on the number row and the keypad's Enter
    // on Return.
    const std::vector<std::tuple<std::string, KeyCode>> cases = {
        {"3", KeyCode::Alpha3},
        {"Up", KeyCode::Up},
        {"return", KeyCode::Return},
        {"Backspace", KeyCode::Backspace},
        {"t", KeyCode::T},
        {"Escape", KeyCode::Escape},
        {"Left Ctrl", KeyCode::LeftControl},
        {"Keypad 7", KeyCode::Alpha7},
        {"Keypad Enter", KeyCode::Return},
        {"Delete", KeyCode::Delete},
        {"[", KeyCode::LeftBracket},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    // A known beginning is not enough: the bare keypad prefix and "Upp" must both find nothing.
    for (const char* unknown : {"", "F13", "Keypad +", "Keypad ", "Upp"}) {
        EXPECT_FALSE(KeyFromName(unknown).has_value()) << unknown;
    }
}

TEST(KeyNames, EveryKeyNameLeadsBackToItsKey) {
    // Relies on the key codes running from 0 up to Count without gaps. A key whose name is
    // missing, or is shared with an earlier key, fails here.
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyDigit(KeyCode::Alpha0), 0);
    EXPECT_EQ(KeyDigit(KeyCode::Alpha9), 9);
    EXPECT_FALSE(KeyDigit(KeyCode::A).has_value());
}

TEST(Keyboard, EdgesLastOneFrameHeldLastsUntilReleaseAndARepeatPressesAgain) {
    HeadlessWorld world;
    std::vector<KeyReading> seen;
    // Runs once in each step, after input is applied, so seen gains one reading per step and its
    // six rows match the six steps.
    world.GetRuntime().AddHook(FramePhase::AfterInput, [&] { seen.push_back(Read(KeyCode::Up)); });

    world.KeyDown(KeyCode::Up);
    world.Step();
    world.Step();
    world.KeyDown(KeyCode::Up); // the platform repeating a held key
    world.Step();
    world.KeyUp(KeyCode::Up);
    world.Step();
    world.Step();
    world.KeyUp(KeyCode::Up); // let go of a key that is not held: no edge
    world.Step();

    // In order: pressed, still held, repeated, released, idle, stray release. The repeat raises
    // down again without an up before it, so down alone does not prove that the key was free a
    // frame earlier.
    EXPECT_EQ(seen, (std::vector<KeyReading>{{true, true, false},
                                             {false, true, false},
                                             {true, true, false},
                                             {false, false, true},
                                             {false, false, false},
                                             {false, false, false}}));
}

TEST(Keyboard, ModifiersReadForEitherSideAndResetClearsEveryKey) {
    HeadlessWorld world;
    world.KeyDown(KeyCode::RightControl);
    world.KeyDown(KeyCode::LeftShift);
    world.Step();
    EXPECT_TRUE(Input::ControlHeld());
    EXPECT_TRUE(Input::ShiftHeld());
    world.KeyUp(KeyCode::RightControl);
    world.Step();
    EXPECT_FALSE(Input::ControlHeld());
    EXPECT_TRUE(Input::ShiftHeld());

    // Takes effect at once, with no step between, and clears the shift key that was never
    // released.
    InputState::Reset();
    EXPECT_FALSE(Input::ShiftHeld());
}
