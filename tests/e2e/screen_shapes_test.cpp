// Every screen shape, checked the way a player meets it through the driver's `widgets`: on a desktop
// window, a large one, a tablet and a phone with a notch, in play, with the guide's bubbles, in the
// plan view, under the win sheet and in the lobby, no two interactive widgets overlap, all stay
// inside the safe area and none is smaller than 6% of its short side; texts are at least 2.2% of it,
// the guide's bubbles keep clear of every button and the win sheet covers at most 40% of the screen.
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using e2e::ProcessRun;
using nlohmann::json;

struct Box {
    float x, y, w, h;
    static Box Of(const json& widget) {
        const json& r = widget["rect"];
        return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    [[nodiscard]] bool Overlaps(const Box& o) const {
        constexpr float slack = 0.5f; // rounding of the reported rects
        return std::min(x + w, o.x + o.w) - std::max(x, o.x) > slack &&
               std::min(y + h, o.y + o.h) - std::max(y, o.y) > slack;
    }
    [[nodiscard]] bool Inside(const Box& o) const {
        constexpr float slack = 0.5f;
        return x >= o.x - slack && y >= o.y - slack && x + w <= o.x + o.w + slack &&
               y + h <= o.y + o.h + slack;
    }
};

struct Shape {
    const char* name;
    int width, height;
    const char* safeArea; // --safe-area, bottom-left origin; empty: the whole screen
    Box safe;             // the same, top-left origin
    const char* layout;   // the driver's "shape"
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kShapes[] = {
    {"desktop", 1280, 720, "", {0, 0, 1280, 720}, "landscape"},
    {"large desktop", 1920, 1080, "", {0, 0, 1920, 1080}, "landscape"},
    {"tablet", 768, 1024, "", {0, 0, 768, 1024}, "tablet"},
    {"phone with a notch", 390, 844, "0,34,390,763", {0, 47, 390, 763}, "portrait"},
    // Turned: the notch on the left, the home bar along the bottom.
    {"phone turned", 844, 390, "47,21,750,369", {47, 0, 750, 369}, "landscape"},
};

// Stage 1 on a first play: the help window, the guide's three steps, the plan view and the win.
// The solution: 2 3 1 / 3 1 2 / 1 2 3; the guide's tap places the 3 at [0, 1].
constexpr const char* kFirstPlay = R"({"do":"wait","seconds":0.7}
{"do":"state"}
{"do":"close_window","name":"HelpWindow"}
{"do":"state"}
{"do":"palette","height":3}
{"do":"state"}
{"do":"tap_cell","row":0,"col":1}
{"do":"state"}
{"do":"drag","dx":240,"dy":0,"frames":12}
{"do":"click","field":"PointDragRotateObject._topViewBtn"}
{"do":"wait","seconds":0.6}
{"do":"state"}
{"do":"palette","height":2}
{"do":"tap_cell","row":0,"col":0}
{"do":"palette","height":1}
{"do":"tap_cell","row":0,"col":2}
{"do":"palette","height":3}
{"do":"tap_cell","row":1,"col":0}
{"do":"palette","height":1}
{"do":"tap_cell","row":1,"col":1}
{"do":"palette","height":2}
{"do":"tap_cell","row":1,"col":2}
{"do":"palette","height":1}
{"do":"tap_cell","row":2,"col":0}
{"do":"palette","height":2}
{"do":"tap_cell","row":2,"col":1}
{"do":"palette","height":3}
{"do":"tap_cell","row":2,"col":2}
{"do":"wait","seconds":6}
{"do":"state"}
)";
const char* const kFirstPlayViews[] = {"guide: pick, under the help window",
                                       "guide: pick",
                                       "guide: tap",
                                       "guide: turn",
                                       "plan view",
                                       "win sheet"};

constexpr const char* kLobby = R"({"do":"wait","seconds":1.5}
{"do":"state"}
)";

struct ScreenShapes : ::testing::TestWithParam<Shape> {
    engine::testing_support::ScratchFolder folder;

    ProcessRun Run(const std::string& script, const std::string& options) {
        const Shape& shape = GetParam();
        engine::testing_support::WriteText(folder / "script.txt", script);
        std::string arguments = "--data-home " + (folder / "home").string() + " --window " +
                                std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " +
                                options + " --script " + (folder / "script.txt").string();
        if (*shape.safeArea) {
            arguments += std::string(" --safe-area ") + shape.safeArea;
        }
        return e2e::RunSkyline(arguments, folder / "log.txt");
    }

    // Every check of one view of the screen.
    static void CheckView(const json& state, const std::string& view) {
        SCOPED_TRACE(view);
        const Shape& shape = GetParam();
        const float shortSide = std::min(shape.safe.w, shape.safe.h);
        std::vector<json> interactive;
        std::vector<json> bubbles;
        int sheets = 0;
        for (const json& widget : state["widgets"]) {
            const std::string name = widget["name"];
            if (widget["interactive"]) {
                interactive.push_back(widget);
                const Box box = Box::Of(widget);
                EXPECT_TRUE(box.Inside(shape.safe)) << name << " outside the safe area: " << widget["rect"];
                EXPECT_GE(std::min(box.w, box.h), 0.06f * shortSide - 0.5f) << name << " is too small";
            }
            if (widget["visible"] && widget.contains("fontPx")) {
                EXPECT_GE(widget["fontPx"].get<float>(), 0.022f * shortSide)
                    << name << " is too small to read";
            }
            if (widget["visible"] && name.find("GuideHints/") != std::string::npos &&
                name.find('/', name.find("GuideHints/") + 11) == std::string::npos) {
                bubbles.push_back(widget);
            }
            if (widget["panel"] && widget["window"] == "WinSettleWindow") {
                const Box box = Box::Of(widget);
                EXPECT_LE(box.w * box.h, 0.4f * float(shape.width * shape.height)) << "the win sheet";
                ++sheets;
            }
        }
        for (std::size_t i = 0; i < interactive.size(); ++i) {
            for (std::size_t j = i + 1; j < interactive.size(); ++j) {
                EXPECT_FALSE(Box::Of(interactive[i]).Overlaps(Box::Of(interactive[j])))
                    << interactive[i]["name"] << " " << interactive[i]["rect"] << " overlaps "
                    << interactive[j]["name"] << " " << interactive[j]["rect"];
            }
        }
        for (const json& bubble : bubbles) {
            for (const json& button : interactive) {
                EXPECT_FALSE(Box::Of(bubble).Overlaps(Box::Of(button)))
                    << bubble["name"] << " covers " << button["name"];
            }
        }
        EXPECT_FALSE(interactive.empty());
        EXPECT_EQ(bubbles.size(), view.starts_with("guide") ? 1u : 0u);
        EXPECT_EQ(sheets, view == "win sheet" ? 1 : 0);
    }
};

} // namespace

TEST_P(ScreenShapes, EveryViewKeepsItsWidgetsApartInsideTheSafeAreaAndLargeEnough) {
    const ProcessRun play = Run(kFirstPlay, "--stage 0 --seed 3");
    ASSERT_EQ(play.exitCode, 0) << play.Trouble();
    const std::vector<json> states = play.States();
    ASSERT_EQ(states.size(), std::size(kFirstPlayViews));
    for (std::size_t i = 0; i < states.size(); ++i) {
        CheckView(states[i], kFirstPlayViews[i]);
    }
    // What the help window covers takes no press.
    for (const json& widget : states[0]["widgets"]) {
        if (widget["interactive"]) {
            EXPECT_EQ(widget["window"], "HelpWindow") << widget["name"];
        }
    }
    EXPECT_EQ(states[1]["guideStep"], 1);
    EXPECT_EQ(states[1]["shape"], GetParam().layout);
    EXPECT_EQ(states.back()["windows"], json::array({"WinSettleWindow"}));

    const ProcessRun lobby = Run(kLobby, "--scene Lobby");
    ASSERT_EQ(lobby.exitCode, 0) << lobby.Trouble();
    ASSERT_EQ(lobby.States().size(), 1u);
    CheckView(lobby.States()[0], "lobby");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
