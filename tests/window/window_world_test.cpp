// The window backend driving the runtime: the showcase drawn where its camera says, pointer events
// through SDL reaching a button, projections, sound, keys, the overlay and the screenshot app.
#include "gl_fixture.h"

#include "engine/backend/window/showcase_scene.h"
#include "engine/backend/window/window_app.h"
#include "engine/backend/window/window_world.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/device/handheld.h"
#include "engine/input/input.h"
#include "engine/overlay/overlay.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/text_mesh.h"
#include "engine/services/user_data.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

namespace engine::window {
namespace {

constexpr int kWidth = 270; // the phone's portrait at a quarter, to keep software rendering quick
constexpr int kHeight = 585;

// The overlay is off unless asked for, which the F1 test relies on. Callers check the result for
// null before they use the world.
std::unique_ptr<WindowWorld> OpenWorld(bool overlay = false) {
    WindowSettings settings;
    settings.window.width = kWidth;
    settings.window.height = kHeight;
    settings.debugOverlay = overlay;
    return WindowWorld::Open(settings);
}

// Returns a path in a temporary folder named after the process and the running test, so parallel
// runs and different tests do not share files. It must be called from inside a test, because
// current_test_info() is null outside one.
std::filesystem::path Scratch(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("skyline_window_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    return folder / name;
}

// A PNG read back, with pixel lookups in screen coordinates (bottom-left origin).
struct Png {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // A file that cannot be decoded leaves rgba empty, and At does no bounds check, so check the
    // image's size before looking up pixels.
    static Png Read(const std::filesystem::path& path) {
        Png png;
        int channels = 0;
        // The final 4 makes stb_image deliver RGBA whatever the file holds, which the four-byte
        // step in At depends on. The file's own channel count lands in channels and is not needed.
        unsigned char* data = stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 4);
        if (data != nullptr) {
            png.rgba.assign(data, data + static_cast<size_t>(png.width * png.height * 4));
            stbi_image_free(data);
        }
        return png;
    }
    [[nodiscard]] glm::ivec4 At(glm::vec2 screen) const {
        int x = static_cast<int>(screen.x);
        // PNG rows run from the top down, so y is flipped: in a 585-pixel-high image, y = 580 is
        // row 4. With x = 5 and a width of 270, the pixel starts at byte (4 * 270 + 5) * 4 = 4340.
        int row = height - 1 - static_cast<int>(screen.y);
        size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// Returns the first object with that name in the active scene, or null. For a name shared by
// several objects, such as "Tower", the tests walk the object list themselves.
GameObject* Find(const std::string& name) {
    for (GameObject* go : Runtime::Current().Scenes().ActiveScene().Objects()) {
        if (go->Name() == name) {
            return go;
        }
    }
    return nullptr;
}

// Takes window coordinates, so positions on the screen go through ScreenToWindow first. SDL_Event
// is a union, which is why the fields filled in depend on the type. SDL copies the event into its
// queue, where it waits for the next Step.
void PushMouse(Uint32 type, glm::ivec2 window) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = window.x;
        event.motion.y = window.y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = window.x;
        event.button.y = window.y;
    }
    SDL_PushEvent(&event);
}

// Sends a fresh press, since the zeroed event has repeat at 0, and no release follows it.
void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class ShowcaseTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so the tests can use _world
    // without checking it again. The scene is loaded at once, so its objects can be found before
    // the first Step.
    void SetUp() override {
        _world = OpenWorld();
        ASSERT_NE(_world, nullptr) << "no window (is SDL_VIDEODRIVER=offscreen set?)";
        _world->GetRuntime().Scenes().RegisterScene(kShowcaseSceneName, BuildShowcaseScene);
        _world->GetRuntime().Scenes().LoadSceneNow(kShowcaseSceneName);
    }

    glm::vec2 ButtonCentre() const {
        // The button's rect: 220 x 72, centred 110 pixels above the bottom edge's midpoint.
        return {kWidth / 2.0f, 110.0f};
    }

    // Each test gets its own world, destroyed with the fixture.
    std::unique_ptr<WindowWorld> _world;
};

TEST_F(ShowcaseTest, BoxShowsWhereTheCameraProjectsItAndTheSkyElsewhere) {
    _world->StepFrames(2);
    auto path = Scratch("showcase.png");
    ASSERT_TRUE(_world->SaveScreenshot(path));
    Png png = Png::Read(path);
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The front box's face towards the camera: centre and near its corners.
    Transform* box = Find(kShowcaseBox)->GetTransform();
    for (glm::vec3 local :
         {glm::vec3(0, 0, -0.8f), glm::vec3(-0.6f, 0.6f, -0.8f), glm::vec3(0.6f, -0.6f, -0.8f)}) {
        glm::vec3 screen = camera->WorldToScreenPoint(box->TransformPoint(local));
        glm::ivec4 c = png.At(screen);
        // Red has to dominate rather than match an exact colour, since lighting shades the face:
        // with red at 180, green and blue must both stay below 90.
        EXPECT_GT(c.r, 100) << screen.x << "," << screen.y;
        EXPECT_LT(c.g * 2, c.r) << screen.x << "," << screen.y;
        EXPECT_LT(c.b * 2, c.r) << screen.x << "," << screen.y;
    }
    // Above the title, the sky is the camera's background colour.
    EXPECT_TRUE(testing::Near(png.At({5, kHeight - 5}), testing::Rgba(camera->BackgroundColor())));
    // The title is white text around its anchor; the button's plate is blue.
    Transform* title = Find(kShowcaseTitle)->GetTransform();
    glm::vec3 titleScreen = camera->WorldToScreenPoint(title->Position());
    // Samples 81 pixels along one row through the title's anchor. Glyph strokes cover just part of
    // such a row, so a handful of white hits is enough.
    int white = 0;
    for (int dx = -40; dx <= 40; ++dx) {
        white += png.At({titleScreen.x + dx, titleScreen.y}).g > 240 ? 1 : 0;
    }
    EXPECT_GT(white, 5);
    // The plate spans x from 25 to 245, so 100 pixels left of its centre, at x = 35, is still on
    // the plate but near its edge, away from the middle of the label.
    glm::ivec4 plate = png.At(ButtonCentre() + glm::vec2(-100, 0));
    EXPECT_GT(plate.b, plate.r + 60);
}

TEST_F(ShowcaseTest, PointerEventsThroughSdlClickTheButton) {
    _world->Step();
    auto* title = Find(kShowcaseTitle)->GetComponent<TextMesh>();
    glm::ivec2 at = _world->ScreenToWindow(ButtonCentre());
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    _world->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The position went through whole window pixels and back, so it may be off by up to a pixel.
    EXPECT_NEAR(Input::MousePosition().x, ButtonCentre().x, 1.0f);
    EXPECT_NEAR(Input::MousePosition().y, ButtonCentre().y, 1.0f);
    PushMouse(SDL_MOUSEBUTTONUP, at);
    _world->Step();
    // The click counts on the release: the press has already had its own frame above.
    EXPECT_EQ(title->Text(), "Pressed 1");

    // A press and release that arrive within one frame still make a click, over two frames.
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    PushMouse(SDL_MOUSEBUTTONUP, at);
    // This frame shows the press alone; the release is held back for the next one, so the text is
    // checked only after the second Step.
    _world->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    _world->Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(title->Text(), "Pressed 2");

    // A press that ends far from the button clicks nothing.
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    _world->Step();
    // The point (10, 575) is near the top-left corner, while the plate reaches only from y = 74 to
    // y = 146.
    PushMouse(SDL_MOUSEBUTTONUP, _world->ScreenToWindow({10, kHeight - 10}));
    _world->Step();
    EXPECT_EQ(title->Text(), "Pressed 2");
}

TEST_F(ShowcaseTest, FingerIsButtonZeroAndItsMouseCopiesAreIgnored) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, measured from the top-left. So 0.25
    // across is x = 67.5, and 0.75 down is a quarter of the height from the bottom, y = 146.25.
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.75f; // from the top
    SDL_PushEvent(&down);
    // The mouse press SDL would make of the same touch.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    // This id marks mouse events that SDL makes from touches. The copy uses the right button so
    // that, if it got through, it would show up as button 1 instead of hiding behind the finger's
    // button 0.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&copy);
    _world->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_NEAR(Input::MousePosition().x, kWidth * 0.25f, 1.0f);
    EXPECT_NEAR(Input::MousePosition().y, kHeight * 0.25f, 1.0f);
    // Copying the press keeps the same finger id and position for the release.
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    SDL_PushEvent(&up);
    _world->Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(ShowcaseTest, EscapeQuitsAndRunsTheQuitHandlersOnce) {
    int quits = 0;
    _world->GetRuntime().AddQuitHandler([&quits] { ++quits; });
    // Queued before Run, because Run keeps stepping until something asks it to quit.
    PushKey(SDLK_ESCAPE);
    _world->Run(); // returns once the key has been seen
    EXPECT_TRUE(_world->QuitRequested());
    EXPECT_EQ(quits, 1);
}

TEST_F(ShowcaseTest, ClosingTheWindowQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    _world->Run();
    EXPECT_TRUE(_world->QuitRequested());
}

TEST_F(ShowcaseTest, F12WritesAScreenshotIntoTheUserDataFolder) {
    auto home = Scratch("home");
    // Set before the Step that handles the key, since the screenshot is written during that Step.
    // The setting is process-wide, so it is cleared straight afterwards, ahead of the assertions,
    // and a failure cannot carry it into later tests.
    SetUserDataDirectory(home);
    PushKey(SDLK_F12);
    _world->Step();
    SetUserDataDirectory({});
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(home / "screenshots")) {
        shots.push_back(entry.path());
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    // Reading the width back shows that the file is a decodable image of the frame, not merely a
    // file with the right extension.
    EXPECT_EQ(Png::Read(shots[0]).width, kWidth);
}

// Counts the OnGUI calls, and issues a label and a button so that the overlay has something to
// draw.
class OnGuiCounter : public Component {
public:
    int calls = 0;

protected:
    void OnGUI() override {
        ++calls;
        GUI::Label("Frame");
        (void)GUI::Button("Reset");
    }
};

TEST_F(ShowcaseTest, F1TogglesTheOverlayThatDrawsOnGuiOverTheFrame) {
    auto* counter = CreateGameObject("Debug")->AddComponent<OnGuiCounter>();
    _world->StepFrames(2);
    EXPECT_EQ(counter->calls, 0);
    // Taken with the overlay hidden, as the reference for the comparison below.
    std::vector<uint8_t> plain = _world->GetRenderer().ReadPixels();

    PushKey(SDLK_F1);
    _world->StepFrames(2);
    EXPECT_TRUE(_world->OverlayShown());
    // Two frames give two calls, so the key takes effect in the very frame that receives it, and
    // OnGUI runs once per frame.
    EXPECT_EQ(counter->calls, 2);
    // The overlay's window sits in the top-left corner.
    std::vector<uint8_t> shown = _world->GetRenderer().ReadPixels();
    ASSERT_EQ(shown.size(), plain.size());
    int changed = 0;
    // Compares a patch of 50 by 50 pixels, y from 525 to 574 and x from 10 to 59. ReadPixels
    // starts with the bottom row, so y needs no flip here, unlike in Png::At. At least 501 of the
    // 2500 pixels must differ.
    for (int y = kHeight - 60; y < kHeight - 10; ++y) {
        for (int x = 10; x < 60; ++x) {
            size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            changed += shown[i] != plain[i] || shown[i + 2] != plain[i + 2] ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 500);

    PushKey(SDLK_F1);
    _world->Step();
    EXPECT_FALSE(_world->OverlayShown());
    // The count stays at 2 because hiding also works within the same frame: the Step that receives
    // the key makes no further call.
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(ShowcaseTest, RepeatedMeshAndMaterialOnManyObjectsDrawAsOneBatch) {
    _world->Step();
    const FrameDrawList& frame = _world->LastFrame();
    // Ground, the three towers sharing one pair, the box.
    ASSERT_EQ(frame.batches.size(), 3u);
    // Takes the largest batch, so the test does not depend on the order of the batches.
    size_t towers = 0;
    for (const MeshBatch& batch : frame.batches) {
        towers = std::max(towers, batch.models.size());
    }
    EXPECT_EQ(towers, 3u);
    // Five objects end up in three draw calls, one per batch.
    EXPECT_EQ(_world->GetRenderer().Stats().meshDrawCalls, 3);
    // Switching one tower off leaves two in the batch; a disabled renderer draws nothing either.
    int seen = 0;
    for (GameObject* go : Runtime::Current().Scenes().ActiveScene().Objects()) {
        // The counter moves only when the name matches, because && stops early, so just the first
        // tower is switched off.
        if (go->Name() == "Tower" && seen++ == 0) {
            go->SetActive(false);
        }
    }
    Find(kShowcaseBox)->GetComponent<MeshRenderer>()->SetEnabled(false);
    _world->Step();
    // What remains is the ground and the batch of two towers.
    ASSERT_EQ(_world->LastFrame().batches.size(), 2u);
    EXPECT_EQ(
        std::max(_world->LastFrame().batches[0].models.size(), _world->LastFrame().batches[1].models.size()),
        2u);
    // A tower that casts no shadow cannot share the others' batch: the shadow pass would draw it.
    for (GameObject* go : Runtime::Current().Scenes().ActiveScene().Objects()) {
        // The tower switched off above is still in the object list, so it has to be passed over;
        // changing it would leave the batches as they were.
        if (go->Name() == "Tower" && go->ActiveInHierarchy()) {
            go->GetComponent<MeshRenderer>()->SetCastShadows(false);
            break;
        }
    }
    _world->Step();
    // The ground, the tower that casts a shadow and the one that does not.
    EXPECT_EQ(_world->LastFrame().batches.size(), 3u);
}

TEST_F(ShowcaseTest, TheSunCarriesTheSceneAmbientIntoTheFrame) {
    Light* sun = Find("Sun")->GetComponent<Light>();
    sun->SetAmbient({0.55f, 0.65f, 0.80f}, {0.35f, 0.30f, 0.25f});
    _world->Step();
    // Compared exactly, so any scaling or colour conversion on the way from the light to the frame
    // would fail the test.
    EXPECT_EQ(_world->LastFrame().lighting.ambientSky, glm::vec3(0.55f, 0.65f, 0.80f));
    EXPECT_EQ(_world->LastFrame().lighting.ambientGround, glm::vec3(0.35f, 0.30f, 0.25f));
}

// Vibrates from inside Update, as game code would, when a test sets the flag.
class Buzzer : public Component {
public:
    bool buzz = false;

protected:
    void Update() override {
        // Reading the flag also clears it, so one request gives one vibration. Left set, it would
        // vibrate again on every frame and the view would not come to rest.
        if (std::exchange(buzz, false)) {
            Handheld::Vibrate();
        }
    }
};

TEST_F(ShowcaseTest, VibrationShakesTheViewForAMoment) {
    ScopedQuietLog quiet;
    auto* buzzer = CreateGameObject("Buzzer")->AddComponent<Buzzer>();
    _world->Step();
    EXPECT_EQ(_world->LastFrame().viewOffset, glm::vec2(0.0f));
    // The count is shared by the process and may already be above zero, so the test looks at the
    // difference.
    int before = Handheld::VibrationCount();
    buzzer->buzz = true;
    _world->Step();
    EXPECT_EQ(Handheld::VibrationCount(), before + 1);
    // The absolute value is used because the view may be pushed either way.
    EXPECT_GT(std::abs(_world->LastFrame().viewOffset.x), 3.0f);
    _world->StepFrames(20); // a third of a second at 60 frames
    EXPECT_EQ(_world->LastFrame().viewOffset, glm::vec2(0.0f));
}

// A camera looking along +z at a yellow unlit box, with the sky elsewhere.
class ProjectionTest : public ::testing::Test {
protected:
    // The camera stands at z = -10 and the unit box at x = 1.5, so the box spans x from 1 to 2 and
    // y from -0.5 to 0.5, with its near face at z = -0.5. The unlit material keeps the yellow
    // independent of any light.
    void SetUp() override {
        _world = OpenWorld();
        ASSERT_NE(_world, nullptr);
        GameObject* eye = CreateGameObject("Camera");
        eye->SetTag(Camera::kMainCameraTag);
        eye->GetTransform()->SetPosition({0, 0, -10});
        _camera = eye->AddComponent<Camera>();
        GameObject* box = CreateGameObject("Box");
        box->GetTransform()->SetPosition({1.5f, 0, 0});
        auto material = Material::Create("Yellow", "Unlit/Color");
        material->SetColor({1, 1, 0, 1});
        box->AddComponent<MeshRenderer>(meshes::Box({1, 1, 1}), material);
    }

    // Yellow pixels in the frame.
    int Coverage() {
        std::vector<uint8_t> pixels = _world->GetRenderer().ReadPixels();
        int count = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            count += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] < 60 ? 1 : 0;
        }
        return count;
    }
    // Finds the pixel with the camera's current projection but reads the last frame drawn, so a
    // Step must come between changing the projection and asking. The point has to lie on the
    // screen.
    bool YellowAt(glm::vec3 world) {
        glm::vec3 s = _camera->WorldToScreenPoint(world);
        std::vector<uint8_t> pixels = _world->GetRenderer().ReadPixels();
        size_t i = (static_cast<size_t>(s.y) * kWidth + static_cast<size_t>(s.x)) * 4;
        return pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] < 60;
    }

    std::unique_ptr<WindowWorld> _world;
    Camera* _camera = nullptr;
};

TEST_F(ProjectionTest, AssignedOrthographicProjectionChangesWhatIsDrawn) {
    _world->Step();
    int perspective = Coverage();
    ASSERT_GT(perspective, 0);
    EXPECT_TRUE(YellowAt({1.5f, 0, -0.5f}));

    // Four world units across the screen's width: the box covers a quarter of it.
    float halfWidth = 2.0f;
    // Matches the window's shape, 2 * 585 / 270 = 4.33, so that a world unit is 67.5 pixels both
    // ways and the box's face is drawn square.
    float halfHeight = halfWidth * float(kHeight) / float(kWidth);
    _camera->SetProjectionMatrix(glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.3f, 100.0f));
    _world->Step();
    int orthographic = Coverage();
    // Integer division makes the expected area 67 * 67 = 4489 pixels; the tolerance of 270 absorbs
    // the half pixel lost to it and the rounding at the edges.
    EXPECT_NEAR(orthographic, (kWidth / 4) * (kWidth / 4), kWidth);
    // Drawing agrees with the camera's own projection of the box.
    EXPECT_TRUE(YellowAt({1.5f, 0.3f, -0.5f}));
    // Just inside a corner of the face. The next point lies 0.1 units, about 7 pixels, beyond the
    // left edge.
    EXPECT_TRUE(YellowAt({1.9f, -0.4f, -0.5f}));
    EXPECT_FALSE(YellowAt({0.9f, 0.0f, -0.5f}));

    _camera->ResetProjectionMatrix();
    _world->Step();
    // An exact match is required: the reset must bring back the very same picture.
    EXPECT_EQ(Coverage(), perspective);
}

TEST(WindowWorldSound, SourcePlaysOnTheSdlMixerAndEnds) {
    auto world = OpenWorld();
    ASSERT_NE(world, nullptr);
    // Opening the world must also make its mixer the current one, or the source below would play
    // somewhere else.
    ASSERT_EQ(&CurrentMixer(), &world->GetMixer());
    std::vector<int16_t> samples(static_cast<size_t>(0.3 * 22050));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(6000 * std::sin(float(i) * 0.06f));
    }
    auto* source = CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("beep", 1, 22050, std::move(samples)));
    world->Step();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    auto start = std::chrono::steady_clock::now();
    double seconds = 0.0;
    // The source has to end through ordinary frames. The 5 s cap turns a sound that does not end
    // into a failure instead of a hang, and the sleep lets real time pass for the audio device.
    while (source->IsPlaying() && seconds < 5.0) {
        world->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(seconds, 0.2); // it played its length, in real time
}

TEST(WindowApp, ScreenshotRunWritesTheLastFrameAndExits) {
    auto path = Scratch("app.png");
    WindowAppOptions options;
    options.settings.window.width = kWidth;
    options.settings.window.height = kHeight;
    options.screenshot = path;
    options.frames = 3;
    int quits = 0;
    int code =
        RunWindowApp(options, [&](Runtime& runtime) { runtime.AddQuitHandler([&quits] { ++quits; }); });
    EXPECT_EQ(code, 0);
    // Nothing asks to quit here; the run ends after its three frames, and the quit handlers still
    // run.
    EXPECT_EQ(quits, 1);
    Png png = Png::Read(path);
    EXPECT_EQ(png.width, kWidth);
    EXPECT_EQ(png.height, kHeight);
    // The runtime must be torn down by the time the call returns.
    EXPECT_EQ(Runtime::TryCurrent(), nullptr);
}

TEST(WindowApp, ADrivenRunTapsThroughTheInjectedPointerAndExitsWithItsResult) {
    WindowAppOptions options;
    options.settings.window.width = kWidth;
    options.settings.window.height = kHeight;
    // Declared outside the lambda so the text outlives the world, which exists only during the
    // run.
    std::string title;
    int quits = 0;
    options.drive = [&](WindowWorld& world) {
        // The quit handlers must wait until the drive function has returned.
        EXPECT_EQ(quits, 0);
        // The press and the release each get a Step of their own, so the button sees them in
        // separate frames.
        world.InjectedPointer().Down({kWidth / 2.0f, 110.0f}); // the showcase button
        world.Step();
        world.InjectedPointer().Up();
        world.Step();
        // The setup callback only adds a quit handler, so finding the title also shows that the
        // run loads the showcase scene itself.
        title = Find(kShowcaseTitle)->GetComponent<TextMesh>()->Text();
        // An arbitrary value that differs from the 0 and 1 the other runs return, so it can only
        // have come from here.
        return 7;
    };
    EXPECT_EQ(RunWindowApp(options, [&](Runtime& runtime) { runtime.AddQuitHandler([&quits] { ++quits; }); }),
              7);
    EXPECT_EQ(title, "Pressed 1");
    EXPECT_EQ(quits, 1);
}

TEST(WindowApp, UnwritableScreenshotFailsTheRun) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto blocker = Scratch("file");
    { std::ofstream(blocker) << "x"; }
    WindowAppOptions options;
    options.settings.window.width = kWidth;
    options.settings.window.height = kHeight;
    // Using a regular file as the parent folder makes the write fail whatever the user's
    // permissions are.
    options.screenshot = blocker / "shot.png"; // a folder that is a file
    EXPECT_EQ(RunWindowApp(options), 1);
    // The failure is reported once, and the message names the file.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "shot.png"), 1);
}

} // namespace
} // namespace engine::window
