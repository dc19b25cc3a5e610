// Keys from SDL events into the runtime's input: SDL's key names, a press and its release in one
// frame spread over two, and repeats only for the keys that move something along.
#include "engine/backend/window/sdl_input.h"
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

SDL_Event SdlKeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    return event;
}

struct SdlKeys : testing::Test {
    window::SdlInput input;
    void SetUp() override { InputState::Reset(); }
    void TearDown() override { InputState::Reset(); }
    void Frame() { input.ApplyFrame({1.0f, 1.0f}, {100, 100}); }
};

} // namespace

TEST_F(SdlKeys, APressAndItsReleaseInOneFrameAreSeenOverTwo) {
    EXPECT_TRUE(input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_3)));
    EXPECT_TRUE(input.Queue(SdlKeyEvent(SDL_KEYUP, SDLK_3)));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha3));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Alpha3));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha3));
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha3));
}

TEST_F(SdlKeys, NamedKeysArriveAndRepeatsPressOnlyTheMovingKeys) {
    input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_UP));
    input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Up));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::ControlHeld());

    input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_UP, 1));
    input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Up));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    // A key the runtime has no code for is taken and dropped.
    EXPECT_TRUE(input.Queue(SdlKeyEvent(SDL_KEYDOWN, SDLK_F5)));
    Frame();
}
