/*
 * Feeds small scripts of JSON commands to a ScriptRunner over a headless world and checks three
 * things: the JSON replies, the exit code, and what components and widgets saw of the input. Many
 * tests go through RunnerScene, whose Run parses the text, hands the runner a pointer and a step
 * function, and turns the printed lines back into JSON. Game time moves only when the step
 * function or the world itself is called, so frame counts and sample indices are exact. Tests that
 * need a clock at zero or their own step size build a bare HeadlessWorld instead, because
 * RunnerScene has already stepped one frame.
 */
#include "engine/automation/script_runner.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using engine::automation::ScriptRunner;
using Json = nlohmann::ordered_json;

namespace {

// A panel's component as a game would write one: references to its widgets, declared by name.
class PanelUi : public Component {
public:
    Ref<Button> _okBtn;
    Ref<Toggle> _soundToggle;
    // An Image is neither button nor toggle, so a click through this reference has to be refused.
    Ref<Image> _picture;
    Ref<Button> _hiddenBtn;

    // The strings passed here are what a click command writes after the dot, as in PanelUi._okBtn.
    // A name that is not visited, such as _nothing, gets the "declares no field" error.
    void Fields(FieldVisitor& visit) override {
        visit("_okBtn", _okBtn);
        visit("_soundToggle", _soundToggle);
        visit("_picture", _picture);
        visit("_hiddenBtn", _hiddenBtn);
    }
};

// What game code reads of the pointer, frame by frame.
class PointerLog : public Component {
public:
    struct Sample {
        glm::vec2 position;
        bool down, held, up;
        glm::vec2 movement; // the "Mouse X" and "Mouse Y" axes
    };
    // Holds one entry per Update. In a RunnerScene, index 0 is the frame stepped by its
    // constructor, so a script's first frame is index 1.
    std::vector<Sample> samples;

protected:
    void Update() override {
        samples.push_back({Input::MousePosition(),
                           Input::GetMouseButtonDown(0),
                           Input::GetMouseButton(0),
                           Input::GetMouseButtonUp(0),
                           {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")}});
    }
};

// Member order matters, since the initialisers run from top to bottom. The world must exist before
// objects are created, and MakePanel reads ok and toggle, so both stand above panel. The world is
// also destroyed last, after the runner.
struct RunnerScene {
    HeadlessWorld world{1080, 2340};
    Canvas* canvas = ui_scene::MakeCanvas();
    int okClicks = 0;
    Button* ok = ui_scene::MakeButton(canvas, "Ok", {300, 1000}, {200, 100}, &okClicks);
    Toggle* toggle = MakeToggle();
    PanelUi* panel = MakePanel();
    PointerLog* pointer = CreateGameObject("PointerLog")->AddComponent<PointerLog>();
    ScriptRunner runner;
    std::vector<std::filesystem::path> screenshots;

    // This one frame is part of what the tests count on: the state reads frame 1 before a script
    // has stepped, and a script that is refused outright leaves exactly one pointer sample.
    RunnerScene() { world.Step(); }

    Toggle* MakeToggle() {
        Image* image = ui_scene::MakeImage(canvas, "Sound", {700, 1000}, {120, 120});
        return image->GetGameObject()->AddComponent<Toggle>();
    }
    PanelUi* MakePanel() {
        auto* p = CreateGameObject("Panel")->AddComponent<PanelUi>();
        p->_okBtn = ok;
        p->_soundToggle = toggle;
        p->_picture = ui_scene::MakeImage(canvas, "Picture", {500, 500}, {50, 50});
        // No click counter is passed for this button. Its object is switched off, while the panel
        // still refers to it, which gives the "is not shown" refusal.
        Button* hidden = ui_scene::MakeButton(canvas, "Hidden", {500, 1500});
        hidden->GetGameObject()->SetActive(false);
        p->_hiddenBtn = hidden;
        return p;
    }

    struct Result {
        int exitCode;
        std::vector<Json> lines;
    };
    // The runner is a member, so what it keeps lasts from one Run to the next in the same test,
    // including values added through State(). Without withWindow the screenshot hook stays empty,
    // and a screenshot command is refused.
    Result Run(const std::string& text, bool withWindow = false) {
        std::istringstream in(text);
        const automation::Script script = automation::ReadScript(in);
        automation::ScriptBackend backend{
            &world.Pointer(), [this](float delta) { world.Step(delta); }, {}, {}};
        if (withWindow) {
            backend.screenshot = [this](const std::filesystem::path& path) {
                screenshots.push_back(path);
                return true;
            };
        }
        std::ostringstream out;
        Result result{runner.Run(script, backend, out), {}};
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) {
            // With exceptions turned off, text that is not JSON parses to a discarded value. That
            // value is no object, so the check below fails and shows the line instead of the test
            // ending in a throw.
            Json parsed = Json::parse(line, nullptr, false);
            EXPECT_TRUE(parsed.is_object()) << line;
            result.lines.push_back(parsed);
        }
        return result;
    }
};

} // namespace

// The second tap, at (900, 100), hits no button yet is still answered: ok tells that the tap was
// made, while okClicks tells what it reached.
TEST(ScriptRunner, TapReachesAButtonThroughTheUiDispatch) {
    RunnerScene s;
    auto result = s.Run("{\"do\":\"tap\",\"x\":300,\"y\":1000}\n{\"do\":\"tap\",\"x\":900,\"y\":100}\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(s.okClicks, 1);
    ASSERT_EQ(result.lines.size(), 2u);
    // Objects of ordered_json compare in key order, so this pins the order of the reply's keys as
    // well as their values.
    EXPECT_EQ(result.lines[0], Json::parse(R"({"line":1,"do":"tap","ok":true,"x":300.0,"y":1000.0})"));
    // Pressed on one frame, released on the next, as game code reading the pointer sees it.
    const auto& samples = s.pointer->samples;
    // Index 0 is the constructor's frame; the first tap fills 1 and 2.
    ASSERT_GE(samples.size(), 3u);
    EXPECT_TRUE(samples[1].down);
    EXPECT_TRUE(samples[2].up);
    EXPECT_EQ(samples[1].position, glm::vec2(300, 1000));
}

TEST(ScriptRunner, TapsAndDragsLandLikeAFingerSoTheJumpThereIsNoMovement) {
    RunnerScene s;
    // A drag that turns a board must not start with the jump from the last tap's point.
    auto result = s.Run("{\"do\":\"tap\",\"x\":100,\"y\":100}\n{\"do\":\"tap\",\"x\":900,\"y\":2000}\n"
                        "{\"do\":\"drag\",\"x\":300,\"y\":300,\"dx\":50,\"dy\":0,\"frames\":5}\n");
    ASSERT_EQ(result.exitCode, 0);
    int presses = 0;
    float dragged = 0.0f;
    for (const auto& sample : s.pointer->samples) {
        if (sample.down) {
            ++presses;
            EXPECT_EQ(sample.movement, glm::vec2(0.0f))
                << "a press at " << sample.position.x << "," << sample.position.y;
        }
        // Releases and idle frames are summed too, so a jump showing up in a frame other than the
        // press would also be caught. The axis gives a tenth per pixel: the drag's 50 pixels make
        // 5.0, while the 800 pixels between the two taps would add 80.
        dragged += sample.movement.x;
    }
    EXPECT_EQ(presses, 3);
    EXPECT_FLOAT_EQ(dragged, 5.0f) << "the drag's own movement still counts";
}

TEST(ScriptRunner, ClickTapsTheButtonOrToggleAFieldOfTheFirstActiveComponentRefersTo) {
    RunnerScene s;
    // A disabled one comes first in the scene; the active one is meant.
    auto* off = CreateGameObject("Off")->AddComponent<PanelUi>();
    // The references of this second PanelUi stay empty, so a click resolved through it would find
    // no button.
    off->SetEnabled(false);
    auto result = s.Run(R"({"do":"click","field":"PanelUi._okBtn"}
{"do":"click","field":"PanelUi._soundToggle"}
{"do":"click","field":"PanelUi._picture"}
{"do":"click","field":"PanelUi._nothing"}
{"do":"click","field":"PanelUi._hiddenBtn"}
{"do":"click","field":"Missing._okBtn"}
)");
    EXPECT_EQ(s.okClicks, 1);
    EXPECT_TRUE(s.toggle->IsOn());
    ASSERT_EQ(result.lines.size(), 6u);
    EXPECT_TRUE(result.lines[0]["ok"]);
    // The reply carries the point that was tapped, here the position Ok was made with.
    EXPECT_EQ(result.lines[0]["x"], 300.0);
    EXPECT_TRUE(result.lines[1]["ok"]);
    EXPECT_EQ(result.lines[2]["error"], "PanelUi._picture refers to no button or toggle");
    EXPECT_EQ(result.lines[3]["error"], "PanelUi declares no field '_nothing'");
    EXPECT_EQ(result.lines[4]["error"], "PanelUi._hiddenBtn ('Hidden') is not shown");
    EXPECT_EQ(result.lines[5]["error"], "no active component of type Missing in the scene");
    // Two clicks worked and four were refused. One refusal is enough for exit code 1, though the
    // lines after it still run.
    EXPECT_EQ(result.exitCode, 1);
}

TEST(ScriptRunner, KeyPressesWithItsModifiersForOneFrameThenLetsAllGo) {
    RunnerScene s;
    struct Sample {
        bool zDown, ctrl, shift, zHeld;
    };
    std::vector<Sample> seen;
    // The hook is added after the constructor's frame, so seen holds the script's frames alone:
    // one with the keys down and one with them let go.
    s.world.GetRuntime().AddHook(FramePhase::AfterInput, [&] {
        seen.push_back({Input::GetKeyDown(KeyCode::Z), Input::ControlHeld(), Input::ShiftHeld(),
                        Input::GetKey(KeyCode::Z)});
    });
    auto result = s.Run(R"({"do":"key","key":"z","ctrl":true,"shift":true})");
    EXPECT_EQ(result.exitCode, 0);
    // The script may write the key in lower case; the reply gives its own spelling.
    EXPECT_EQ(result.lines.at(0)["key"], "Z");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].zDown && seen[0].ctrl && seen[0].shift);
    EXPECT_FALSE(seen[1].zHeld || seen[1].ctrl || seen[1].shift);
}

TEST(ScriptRunner, ClickRefusesAWidgetThatAPressThereWouldNotClick) {
    RunnerScene s;
    // A window's shade drawn over the button, and a toggle switched off for input.
    ui_scene::MakeImage(s.canvas, "Shade", {300, 1000}, {400, 400});
    s.toggle->SetInteractable(false);
    auto result = s.Run(R"({"do":"click","field":"PanelUi._okBtn"}
{"do":"click","field":"PanelUi._soundToggle"}
)");
    ASSERT_EQ(result.lines.size(), 2u);
    // The refused widget is named by its object alone, the one covering it by its path from the
    // canvas.
    EXPECT_EQ(result.lines[0]["error"], "PanelUi._okBtn ('Ok') is covered by 'Canvas/Shade'");
    EXPECT_EQ(result.lines[1]["error"], "PanelUi._soundToggle ('Sound') is not interactable");
    EXPECT_EQ(s.okClicks, 0);
    EXPECT_FALSE(s.toggle->IsOn());
    EXPECT_EQ(s.pointer->samples.size(), 1u); // refused before any input
}

// The drag takes frames + 2 steps: a press at the start, three moves of (30, -60) / 3 = (10, -20),
// and a release. The release stays at the last point, so it adds no movement of its own.
TEST(ScriptRunner, DragPressesMovesEvenlyOverItsFramesThenReleases) {
    RunnerScene s;
    const std::size_t before = s.pointer->samples.size();
    auto result = s.Run(R"({"do":"drag","dx":30,"dy":-60,"frames":3,"x":100,"y":200})");
    EXPECT_EQ(result.exitCode, 0);
    // Cuts off the samples taken before the script, so that index 0 is the press.
    const std::vector<PointerLog::Sample> seen(s.pointer->samples.begin() + static_cast<long>(before),
                                               s.pointer->samples.end());
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].down);
    EXPECT_EQ(seen[0].position, glm::vec2(100, 200));
    const glm::vec2 expected[] = {{110, 180}, {120, 160}, {130, 140}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen[i + 1].held);
        EXPECT_EQ(seen[i + 1].position, expected[i]);
    }
    EXPECT_TRUE(seen[4].up);
    EXPECT_EQ(seen[4].position, glm::vec2(130, 140));
}

TEST(ScriptRunner, WaitsAdvanceWholeFramesOfGameTimeAtLeastOne) {
    struct Case {
        float step;
        const char* line;
        long frames;
    };
    const Case cases[] = {
        {1.0f / 60, R"({"do":"wait","seconds":0})", 1},
        {1.0f / 60, R"({"do":"wait","seconds":0.001})", 1},
        {1.0f / 60, R"({"do":"wait","seconds":0.5})", 30},
        {1.0f / 60, R"({"do":"wait","seconds":1.5})", 90},
        {0.1f, R"({"do":"wait","seconds":0.25})", 3},
        {1.0f / 60, R"({"do":"frames","count":7})", 7},
        {1.0f / 60, R"({"do":"wait","seconds":3600})", 216000}, // the longest wait there is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new world for each case starts at frame 0, so the clock can be compared with the
        // case's count directly.
        HeadlessWorld world;
        ScriptRunner runner(c.step);
        std::istringstream in(c.line);
        std::ostringstream out;
        const int code = runner.Run(automation::ReadScript(in),
                                    {&world.Pointer(), [&](float d) { world.Step(d); }, {}, {}}, out);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(world.GetRuntime().Clock().frameCount, c.frames);
        // The expected time uses the float step widened to double, not the seconds asked for. 1.0f
        // / 60 lies slightly above a sixtieth, so 216000 steps come to about 3600.00019, which is
        // outside the tolerance around 3600.
        EXPECT_NEAR(world.GetRuntime().Clock().time, c.frames * static_cast<double>(c.step), 1e-5);
        EXPECT_EQ(Json::parse(out.str())["frames"], c.frames);
    }
}

TEST(ScriptRunner, FramesBeyondAnHourOfGameTimeAreRefusedWithoutStepping) {
    HeadlessWorld world;
    // At half a second a frame, 7200 frames are exactly an hour, so 7201 is the first count over
    // it. The bound is on game time, not on the number of frames.
    ScriptRunner runner(0.5f);
    std::istringstream in(R"({"do":"frames","count":7201})");
    std::ostringstream out;
    EXPECT_EQ(runner.Run(automation::ReadScript(in),
                         {&world.Pointer(), [&](float d) { world.Step(d); }, {}, {}}, out),
              1);
    EXPECT_EQ(world.GetRuntime().Clock().frameCount, 0);
    EXPECT_NE(out.str().find("more than an hour"), std::string::npos) << out.str();
}

TEST(ScriptRunner, ExpectComparesTheValueAtADottedPathWithListIndices) {
    RunnerScene s;
    s.runner.State().Add("grid", [] { return Json::parse("[[1,2],[3,4]]"); });
    s.runner.State().Add("lobby", [] { return std::optional<Json>(); }); // does not apply: left out
    // Indices count from 0: grid.1 is [3,4] and grid.1.0 is 3. For lobby.focus the error names
    // lobby, the first part of the path that is missing.
    auto result = s.Run(R"({"do":"expect","path":"grid.1.0","equals":3}
{"do":"expect","path":"grid.1","equals":[3,5]}
{"do":"expect","path":"lobby.focus","equals":0}
{"do":"expect","path":"frame","equals":1}
)");
    ASSERT_EQ(result.lines.size(), 4u);
    EXPECT_TRUE(result.lines[0]["ok"]);
    EXPECT_EQ(result.lines[0]["actual"], 3);
    EXPECT_FALSE(result.lines[1]["ok"]);
    EXPECT_EQ(result.lines[1]["error"], "grid.1 is [3,4], expected [3,5]");
    EXPECT_EQ(result.lines[2]["error"], "the state has no key 'lobby'");
    // Still frame 1, because expect commands step no frames.
    EXPECT_TRUE(result.lines[3]["ok"]);
    EXPECT_EQ(result.exitCode, 1);
}

TEST(ScriptRunner, StateReportsSoundsSincetheLastStateAndErrorLinesSoFar) {
    RunnerScene s;
    GameObject* speaker = CreateGameObject("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Hit", 1, 8000, std::vector<int16_t>(800, 0)));
    source->SetVolume(0.25f);
    // With the constructor's frame this makes frame 3, so the sound starts at 3/60 seconds.
    s.world.StepFrames(2);
    source->Play();
    {
        ScopedQuietLog quiet;
        LogError("one");
        LogWarning("not an error");
    }
    // The expect comes first to show that looking at the sounds does not use them up. The first
    // state still lists Hit and clears the list, and the second reports an empty array rather than
    // dropping the key.
    auto result = s.Run(R"({"do":"expect","path":"sounds.0.name","equals":"Hit"}
{"do":"state"}
{"do":"state"}
)");
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_TRUE(result.lines[0]["ok"]) << result.lines[0].dump();
    const Json& state = result.lines[1]["state"];
    EXPECT_EQ(state["scene"], "Untitled");
    EXPECT_EQ(state["frame"], 3);
    EXPECT_NEAR(state["time"].get<double>(), 3.0 / 60, 1e-6);
    ASSERT_EQ(state["sounds"].size(), 1u);
    EXPECT_EQ(state["sounds"][0]["name"], "Hit");
    EXPECT_NEAR(state["sounds"][0]["time"].get<double>(), 3.0 / 60, 1e-6); // started after frame 3
    // 0.25 is exact in float and double alike, so plain equality holds here; the times need a
    // tolerance.
    EXPECT_EQ(state["sounds"][0]["volume"], 0.25);
    EXPECT_EQ(state["errors"], 1);
    EXPECT_EQ(result.lines[2]["state"]["sounds"], Json::array());
}

TEST(ScriptRunner, StateCountsLiveObjectsAndTheScenesOwn) {
    RunnerScene s;
    // auto copies the value out of the temporary Result, which is gone after this statement; a
    // reference would dangle. The counts are compared as differences because the scene already
    // holds its own objects.
    auto before = s.Run(R"({"do":"state"})").lines.at(0)["state"];
    GameObject* extra = CreateGameObject("Extra");
    extra->AddComponent<PointerLog>();
    auto after = s.Run(R"({"do":"state"})").lines.at(0)["state"];
    // The object and its transform and component are objects; the scene counts the one.
    EXPECT_EQ(after["objects"]["live"].get<int>() - before["objects"]["live"].get<int>(), 3);
    EXPECT_EQ(after["objects"]["scene"].get<int>() - before["objects"]["scene"].get<int>(), 1);
    EXPECT_EQ(after["objects"]["tweens"], 0);
}

// The codes are 0 when all commands were ok, 1 when one was refused, and 2 when the script could
// not be used. Each block has its own scope, so one world is gone before the next is made.
TEST(ScriptRunner, ExitCodeSaysWhetherEveryCommandWasOkOrTheScriptUnusable) {
    {
        RunnerScene s;
        EXPECT_EQ(s.Run("# only waits\n{\"do\":\"frames\",\"count\":2}\n\n{\"do\":\"state\"}\n").exitCode, 0);
    }
    {
        // A refused line is reported and the run goes on.
        RunnerScene s;
        auto result = s.Run("{\"do\":\"fly\"}\n{\"do\":\"frames\",\"count\":2}\n");
        EXPECT_EQ(result.exitCode, 1);
        ASSERT_EQ(result.lines.size(), 2u);
        EXPECT_EQ(result.lines[0]["do"], "fly");
        EXPECT_FALSE(result.lines[0]["ok"]);
        EXPECT_TRUE(result.lines[1]["ok"]);
    }
    {
        // A line that is no JSON object makes the whole script unusable: nothing runs.
        RunnerScene s;
        ScopedQuietLog quiet;
        const long frame = s.world.GetRuntime().Clock().frameCount;
        auto result = s.Run("{\"do\":\"frames\",\"count\":2}\n\n{\"do\":\"tap\" \"x\":1}\n");
        EXPECT_EQ(result.exitCode, 2);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.lines[0]["line"], 3);
        EXPECT_NE(result.lines[0]["error"].get<std::string>().find("line 3 is not a JSON object"),
                  std::string::npos);
        EXPECT_EQ(s.world.GetRuntime().Clock().frameCount, frame);
    }
}

TEST(ScriptRunner, TapsThatCannotLandAreRefusedWithoutInput) {
    RunnerScene s;
    // Several values sit just past a limit. Rows run from 0 to 2339, so y 2340 is off the screen.
    // A drag may span 100 screens: 108000 pixels across and 234000 up or down, and these two go
    // one pixel further, the second in the negative direction.
    auto result = s.Run(R"({"do":"tap","x":-1,"y":10}
{"do":"tap","x":10,"y":2340}
{"do":"tap_cell","row":0,"col":0}
{"do":"palette","height":1}
{"do":"close_window","name":"HelpWindow"}
{"do":"screenshot","path":"a.png"}
{"do":"drag","dx":108001,"dy":0,"frames":1}
{"do":"drag","dx":0,"dy":-234001,"frames":1}
)");
    ASSERT_EQ(result.lines.size(), 8u);
    for (const Json& line : result.lines) {
        EXPECT_FALSE(line["ok"]) << line.dump();
    }
    EXPECT_NE(result.lines[1]["error"].get<std::string>().find("off the 1080 x 2340 screen"),
              std::string::npos);
    EXPECT_NE(result.lines[5]["error"].get<std::string>().find("needs the window"), std::string::npos);
    EXPECT_NE(result.lines[6]["error"].get<std::string>().find("reaches past 100 screens"),
              std::string::npos);
    EXPECT_NE(result.lines[7]["error"].get<std::string>().find("reaches past 100 screens"),
              std::string::npos);
    EXPECT_EQ(s.pointer->samples.size(), 1u); // not one frame stepped
}

TEST(ScriptRunner, ScreenshotGoesThroughTheWindowsHook) {
    RunnerScene s;
    auto result = s.Run(R"({"do":"screenshot","path":"frame.png"})", true);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(s.screenshots, std::vector<std::filesystem::path>{"frame.png"});
}

// PanelUi sits in an unnamed namespace and AudioSource in engine; both prefixes go. The short form
// is how a click's field names a component type.
TEST(ScriptRunner, ShortTypeNamesDropNamespaces) {
    HeadlessWorld world;
    GameObject* object = CreateGameObject("o");
    EXPECT_EQ(automation::ShortTypeName(*object->AddComponent<PanelUi>()), "PanelUi");
    EXPECT_EQ(automation::ShortTypeName(*object->AddComponent<AudioSource>()), "AudioSource");
}

TEST(ScriptRunner, ARunStoppedByTheGameQuittingEndsItsWaitAndRunsNothingMore) {
    HeadlessWorld world;
    ScriptRunner runner;
    std::istringstream in("{\"do\":\"wait\",\"seconds\":60}\n{\"do\":\"frames\",\"count\":1}\n");
    std::ostringstream out;
    automation::ScriptBackend backend{&world.Pointer(),
                                      [&](float d) { world.Step(d); },
                                      {},
                                      [&] { return world.GetRuntime().Clock().frameCount >= 5; }};
    EXPECT_EQ(runner.Run(automation::ReadScript(in), backend, out), 1);
    EXPECT_EQ(world.GetRuntime().Clock().frameCount, 5);
    EXPECT_NE(
        out.str().find("the game quit (its window was closed, or it asked to quit) after 5 of 3600 frames"),
        std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("not run"), std::string::npos) << out.str();
}
