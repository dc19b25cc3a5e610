/*
 * Pins down the helper functions of MyHelp one group at a time: curves and timed moves, number and
 * text conversion, weighted and distinct random picks, saved strings, materials, object lookup,
 * physics and screen positions. Tests of timed or scene work create their own HeadlessWorld and
 * step it, since nothing moves until time passes. Random draws share one generator, so a test that
 * needs a known draw seeds it first. Where bad input is expected, the log is silenced and
 * captured, so that the report can be counted as well as the fallback value.
 */
#include "game/util/my_help.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/nav_mesh.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <cctype>

using skyline::MyHelp;
using testing_support::ExpectNear;

namespace {

// A component with a few declared fields, for reading them by name.
class Crate : public engine::Component {
public:
    // Values other than zero, so that a field really read can be told from the zero that a failed
    // read returns.
    float weight = 2.5f;
    int count = 3;
    engine::Ref<engine::Transform> lid;
    // Lookup by name sees only what is visited here, under the text given here; a member left out
    // could not be read by name.
    void Fields(engine::FieldVisitor& visit) override {
        visit("weight", weight);
        visit("count", count);
        visit("lid", lid);
    }
};

// Hex groups of 8, 4, 4, 4 and 12 digits joined by hyphens.
bool IsGuidText(const std::string& text) {
    // 32 digits and 4 hyphens. Checked first, so the loop can index without going past the end.
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: std::isxdigit is undefined for a negative value, which a plain char
        // may hold.
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// A camera at the origin looking along +z.
engine::Camera* MakeCamera() {
    engine::GameObject* go = engine::CreateGameObject("Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    return go->AddComponent<engine::Camera>();
}

} // namespace

TEST(MyHelp, BezierPointsRunFromStartThroughTheWeightedControlPointToEnd) {
    const glm::vec3 start(0, 0, 0), center(4, 8, 0), end(8, 0, 4);
    EXPECT_EQ(MyHelp::GetBezierPoint(0.0f, start, center, end), start);
    EXPECT_EQ(MyHelp::GetBezierPoint(1.0f, start, center, end), end);
    // The weights are (1-t)², 2t(1-t) and t², so at t = 0.5 the point is (4, 4, 1): the curve is
    // pulled towards the control point without reaching it.
    ExpectNear(MyHelp::GetBezierPoint(0.5f, start, center, end), 0.25f * start + 0.5f * center + 0.25f * end);
}

TEST(MyHelp, DoPathWithNoOffsetMovesAlongTheLineInThirtyEqualSteps) {
    engine::HeadlessWorld world;
    engine::Transform* mover = engine::CreateGameObject("Mover")->GetTransform();
    const glm::vec3 start(0, 0, 0), end(30, 0, 60);
    std::vector<glm::vec3> reached;
    int finished = 0;
    MyHelp::DoPath(
        *mover, start, end, glm::vec3(0.0f), 1.0f, [&] { ++finished; },
        [&](glm::vec3 point) { reached.push_back(point); });
    // A little longer than the one second asked for, so that the last step is surely done; the
    // counts below then also show that nothing runs on after the end.
    world.StepSeconds(1.1);
    ASSERT_EQ(reached.size(), 30u);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // The first point reported is one step along, (1, 0, 2), not the start itself; hence i +
        // 1.
        ExpectNear(reached[i], start + (end - start) * (static_cast<float>(i + 1) / 30.0f));
    }
    // Compared exactly, unlike the points between: the move has to finish on the end point and not
    // merely near it.
    EXPECT_EQ(reached.back(), end);
    EXPECT_EQ(finished, 1);
    ExpectNear(mover->Position(), end);
}

TEST(MyHelp, DoPathBendsTowardsTheOffsetAndCanEndAnywhereInABox) {
    engine::HeadlessWorld world;
    engine::Transform* mover = engine::CreateGameObject("Mover")->GetTransform();
    std::vector<glm::vec3> reached;
    const engine::Bounds box{{10, 0, 10}, {12, 1, 14}};
    // This overload draws its end point inside the box, so the test can only check bounds and
    // compare the mover with the last point heard. The finish action is left empty, which must be
    // accepted.
    MyHelp::DoPath(*mover, glm::vec3(0.0f), box, {0, 20, 0}, 0.5f, {},
                   [&](glm::vec3 p) { reached.push_back(p); });
    world.StepSeconds(0.6);
    // Half the duration of the test before, yet again 30 points: the number of steps does not
    // depend on the time given.
    ASSERT_EQ(reached.size(), 30u);
    // Index 14 is the fifteenth of thirty points, so t = 15/30 = 0.5.
    EXPECT_GT(reached[14].y, 5.0f) << "half way the curve is lifted towards the offset";
    const glm::vec3 last = reached.back();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(last[axis], box.min[axis]);
        EXPECT_LE(last[axis], box.max[axis]);
    }
    ExpectNear(mover->Position(), last);
}

TEST(MyHelp, WaitTimeReportsItsValueOnEveryUpdateUpToTheEnd) {
    engine::HeadlessWorld world;
    struct Case {
        float from;
        float to;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{5.0f, -5.0f}}) {
        std::vector<float> heard;
        auto report = [&](float v) { heard.push_back(v); };
        // The short form has no range of its own and must run from 0 to 1; the second case goes
        // downwards through the long form.
        if (c.from == 0.0f && c.to == 1.0f) {
            MyHelp::WaitTime(0.5f, report);
        } else {
            MyHelp::WaitTime(c.from, c.to, 0.5f, report);
        }
        world.StepSeconds(0.6);
        // A loose lower bound: enough to show a report on each update, without fixing the exact
        // number of frames.
        ASSERT_GE(heard.size(), 25u);
        EXPECT_EQ(heard.back(), c.to);
        // The order flips with the direction of the range, so the falling run from 5 to -5 is
        // checked for falling values.
        EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end(),
                                   [&](float a, float b) { return c.to > c.from ? a < b : a > b; }));
    }
}

TEST(MyHelp, LoopWrapsIntoTheRange) {
    struct Case {
        int index, min, max, wrapped;
    };
    // The high end is outside the range, so 5 in 0..5 wraps to 0. For -11 three widths are added,
    // -11 + 15 = 4; for 7 in 3..6 the distance from the low end is 4, one more than the width of
    // 3, which gives 3 + 1 = 4.
    for (const Case c : {Case{5, 0, 5, 0}, Case{-1, 0, 5, 4}, Case{12, 0, 5, 2}, Case{3, 0, 5, 3},
                         Case{-11, 0, 5, 4}, Case{7, 3, 6, 4}}) {
        EXPECT_EQ(MyHelp::Loop(c.index, c.min, c.max), c.wrapped)
            << c.index << " in " << c.min << ".." << c.max;
    }
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    // A range of no width has nothing to wrap by, so it is a case of its own and is reported as an
    // error.
    EXPECT_EQ(MyHelp::Loop(9, 4, 4), 4) << "an empty range gives its low end";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(MyHelp, RandPicksTheFirstIndexWhoseRunningSumExceedsTheDraw) {
    engine::HeadlessWorld world;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        // Seeding twice with the same value lets the test see the very draw that the call after it
        // will use.
        engine::Random::InitState(seed);
        const int draw = engine::Random::Range(1, 3);
        engine::Random::InitState(seed);
        // With weights 1 and 1 the running sums are 1 and 2. A draw of 1 is first exceeded by the
        // sum 2, giving index 1; a draw of 2 is exceeded by none, and the result is then 0.
        EXPECT_EQ(MyHelp::rand({1, 1}, 2), draw == 1 ? 1 : 0) << "draw " << draw;
    }
    std::vector<int> hits(3);
    for (int i = 0; i < 3000; ++i) {
        // Sums 5, 8, 10 and draws 1 to 10: 1-4 give index 0, 5-7 index 1, 8-9 index 2, and 10
        // falls back to 0. That makes 5, 3 and 2 draws in ten, the weights themselves.
        ++hits[static_cast<std::size_t>(MyHelp::rand({5, 3, 2}, 10))];
    }
    // The standard deviation is about 27 here, so 150 leaves ample room, and the seed left by the
    // loop above makes the run repeatable.
    EXPECT_NEAR(hits[0], 1500, 150);
    EXPECT_NEAR(hits[1], 900, 150);
    EXPECT_NEAR(hits[2], 600, 150);
}

TEST(MyHelp, RangeMappingCountsFromTheHighEndAndReverses) {
    EXPECT_EQ(MyHelp::lv(2, glm::vec2(2, 4)), 1.0f);
    EXPECT_EQ(MyHelp::lv(4, glm::vec2(2, 4)), 0.0f);
    EXPECT_EQ(MyHelp::lv(3.0f, glm::vec2(2, 4)), 0.5f);
    EXPECT_EQ(MyHelp::lv(std::string("3"), glm::vec2(2, 4)), 0.5f);
    // The result runs against the input: 2, the low end of 2..4, gives 10, the high end of 0..10,
    // and 4 gives 0.
    EXPECT_EQ(MyHelp::changevalue(2, glm::vec2(2, 4), glm::vec2(0, 10)), 10.0f);
    EXPECT_EQ(MyHelp::changevalue(4.0, glm::vec2(2, 4), glm::vec2(0, 10)), 0.0f);
    EXPECT_NEAR(MyHelp::lv(1.0f / 3.0f, glm::vec2(0, 1)), 1.0f - 0.333333f, 1e-7f)
        << "through six digits of text";

    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    EXPECT_EQ(MyHelp::lv(std::string("tall"), glm::vec2(2, 4)), 2.0f) << "text that is no number counts as 0";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(MyHelp, OnceRunsItsActionOncePerRise) {
    bool ii = false;
    int runs = 0;
    const auto action = [&] { ++runs; };
    EXPECT_TRUE(MyHelp::Once(ii, true, action));
    // The condition is still true, so the action must not run again; only a call with false in
    // between arms it for another run.
    EXPECT_TRUE(MyHelp::Once(ii, true, action));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(MyHelp::Once(ii, false, action));
    EXPECT_FALSE(ii);
    EXPECT_TRUE(MyHelp::Once(ii, true, action));
    EXPECT_EQ(runs, 2);
    bool cleared = false;
    // The flag is raised before the action runs and read again after it, so an action that clears
    // it makes the call return false.
    EXPECT_FALSE(MyHelp::Once(cleared, true, [&] { cleared = false; })) << "what the action left in the flag";
}

TEST(MyHelp, ToIntParsesDecimalIntegersAndReportsAnythingElse) {
    struct Case {
        const char* text;
        int value;
        bool bad;
    };
    engine::ScopedQuietLog quiet;
    // Empty text is 0 without a report, and blanks around the number and a plus sign are accepted.
    // 2147483647 is the largest int; one more is reported and gives 0 and does not wrap to a
    // negative number.
    for (const Case c :
         {Case{"", 0, false}, Case{"42", 42, false}, Case{"-7", -7, false}, Case{" +8 ", 8, false},
          Case{"2147483647", 2147483647, false}, Case{"2147483648", 0, true}, Case{"12x", 0, true},
          Case{"abc", 0, true}, Case{"+", 0, true}, Case{"4.5", 0, true}}) {
        // A new capture for each case, so errors from earlier cases are not counted.
        engine::LogCapture log;
        EXPECT_EQ(MyHelp::ToInt(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.bad ? 1 : 0) << '"' << c.text << '"';
    }
}

TEST(MyHelp, ToColorReadsTheFourHtmlForms) {
    struct Case {
        const char* text;
        glm::vec4 colour;
    };
    engine::ScopedQuietLog quiet;
    // Short forms double each digit: the 8 in "0F08" becomes 88 hex, 136. Without an alpha part
    // the colour is opaque, and 33 hex is 51, 51/255 = 0.2. Text with a wrong digit or length
    // gives all zeros, alpha included.
    for (const Case c :
         {Case{"FF0000", {1, 0, 0, 1}}, Case{"f00", {1, 0, 0, 1}}, Case{"00ff0080", {0, 1, 0, 128 / 255.0f}},
          Case{"0F08", {0, 1, 0, 136 / 255.0f}}, Case{"336699", {0.2f, 0.4f, 0.6f, 1}},
          Case{"zz0000", {0, 0, 0, 0}}, Case{"12345", {0, 0, 0, 0}}, Case{"", {0, 0, 0, 0}}}) {
        const glm::vec4 colour = MyHelp::ToColor(c.text);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(colour[i], c.colour[i], 1e-6f) << c.text << " channel " << i;
        }
    }
}

TEST(MyHelp, SavedStringsBeginWithTheirKeyAndInitKeepsWhatIsThere) {
    // The preferences outlive a single test, so the key is removed before and after; a value left
    // behind would make the first Init() report that nothing was created.
    engine::PlayerPrefs::DeleteKey("k");
    const auto [created, wasCreated] = MyHelp::Init("k", "v");
    EXPECT_EQ(created, "k|v");
    EXPECT_TRUE(wasCreated);
    EXPECT_EQ(engine::PlayerPrefs::GetString("k"), "k|v");
    // The second value tells whether this call wrote anything. Save(), by contrast, replaces
    // whatever is there.
    const auto [kept, createdAgain] = MyHelp::Init("k", "other");
    EXPECT_EQ(kept, "k|v");
    EXPECT_FALSE(createdAgain);
    MyHelp::Save("k", "w");
    EXPECT_EQ(engine::PlayerPrefs::GetString("k"), "k|w");
    engine::PlayerPrefs::DeleteKey("k");
}

TEST(MyHelp, SetColorChangesEveryColourButTheKeptOneAndCopiesGetNewNames) {
    engine::Material material("Roof");
    material.SetColor("_EmissionColor", {0, 0, 0, 1});
    material.SetColor("_SColor", {0, 0, 1, 1});
    material.SetFloat("_Glossiness", 0.5f);
    const glm::vec4 red(1, 0, 0, 1);
    // This form changes the given material itself. The forms below that name a property return a
    // changed copy instead.
    MyHelp::SetColor(material, red);
    EXPECT_EQ(material.GetColor("_Color"), red);
    EXPECT_EQ(material.GetColor("_EmissionColor"), red);
    EXPECT_EQ(material.GetColor("_SColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.5f);

    const auto blue = MyHelp::SetColor(material, {0, 0, 1, 1}, "_Color");
    const auto tiled = MyHelp::SetInt(material, 4, "_Tiles");
    EXPECT_EQ(blue->GetColor("_Color"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(tiled->GetInt("_Tiles"), 4);
    EXPECT_EQ(material.GetColor("_Color"), red) << "the given material is left alone";
    EXPECT_FALSE(material.HasProperty("_Tiles"));
    EXPECT_TRUE(IsGuidText(blue->Name())) << blue->Name();
    EXPECT_TRUE(IsGuidText(tiled->Name())) << tiled->Name();
    // Each copy gets a name of its own, so two copies of one material can be told apart.
    EXPECT_NE(blue->Name(), tiled->Name());
}

TEST(MyHelp, GetRandomPicksDistinctNumbersAboveZeroBelowTheLimit) {
    const std::map<int, int> picked = MyHelp::GetRandom(5, 8);
    ASSERT_EQ(picked.size(), 5u);
    // Each number is stored under itself, so the map cannot hold one twice and its size is the
    // count of distinct numbers. The limit is left out: 8 allows 1 to 7.
    for (const auto& [key, value] : picked) {
        EXPECT_EQ(key, value);
        EXPECT_GE(key, 1);
        EXPECT_LE(key, 7);
    }
    // Exactly as many as there are, which still has to succeed without a report; asking for 9 is
    // cut down to the same 7.
    EXPECT_EQ(MyHelp::GetRandom(7, 8).size(), 7u);
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    EXPECT_EQ(MyHelp::GetRandom(9, 8).size(), 7u) << "more than there are: all of them, not an endless draw";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(MyHelp, GetRandomDrawsFromTheSharedSeededGenerator) {
    engine::Random::InitState(42);
    const std::map<int, int> first = MyHelp::GetRandom(4, 100);
    // No seeding in between: the second call goes on where the first left the generator, and so
    // differs.
    const std::map<int, int> second = MyHelp::GetRandom(4, 100);
    EXPECT_NE(first, second) << "each call draws afresh";
    engine::Random::InitState(42);
    EXPECT_EQ(MyHelp::GetRandom(4, 100), first) << "a seed picks the same numbers again";
}

TEST(MyHelp, RandomPointsLieBetweenNavigationMeshCorners) {
    engine::HeadlessWorld world;
    // One flat triangle with corners at 0, 10 along x and 10 along z. Its long side is the line x
    // + z = 10, which the last check in the loop tests, with a little slack for rounding.
    ASSERT_TRUE(engine::NavMesh::SetTriangulation({{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {0, 1, 2}}));
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 p = MyHelp::GetRandomPoint();
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_GE(p.x, -1e-5f);
        EXPECT_GE(p.z, -1e-5f);
        EXPECT_LE(p.x + p.z, 10.0f + 1e-4f) << "inside the triangle";
    }
    // The mesh is shared by the whole program, so it is cleared here, both to test the case
    // without one and to leave none for later tests.
    engine::NavMesh::Clear();
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    EXPECT_EQ(MyHelp::GetRandomPoint(), glm::vec3(0.0f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // Minimum and maximum z are both 3, so a box with no depth must give exactly 3 there.
    const engine::Bounds box{{-1, 2, 3}, {1, 4, 3}};
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 p = MyHelp::RandomVec3(box);
        EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= 2 && p.y <= 4 && p.z == 3)
            << p.x << " " << p.y << " " << p.z;
    }
}

TEST(MyHelp, FindsChildrenAndCopiesTemplatesUnderTheirOwnName) {
    engine::HeadlessWorld world;
    engine::GameObject* root = engine::CreateGameObject("Root");
    engine::GameObject* arm = engine::CreateGameObject("Arm", root->GetTransform());
    engine::GameObject* hand = engine::CreateGameObject("Hand", arm->GetTransform());
    EXPECT_EQ(MyHelp::Find(root, "Arm"), arm);
    // A slash walks down one level for each name. A missing child or a null root gives null, with
    // no exception.
    EXPECT_EQ(MyHelp::Find(root, "Arm/Hand"), hand);
    EXPECT_EQ(MyHelp::Find(root, "Leg"), nullptr);
    EXPECT_EQ(MyHelp::Find(nullptr, "Arm"), nullptr);

    engine::Scene store("templates", false);
    engine::GameObject* lamp = store.CreateGameObject("Lamp");
    lamp->GetTransform()->SetLocalPosition({1, 2, 3});
    root->GetTransform()->SetPosition({10, 0, 0});
    // The copy keeps the template's local position, (1, 2, 3), below its new parent and so stands
    // at x = 11 in the world. Its name carries no suffix, so lookups by name still find it.
    engine::GameObject* copy = MyHelp::SetParent(*lamp, root->GetTransform());
    EXPECT_EQ(copy->Name(), "Lamp");
    EXPECT_EQ(copy->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), glm::vec3(1, 2, 3));
}

TEST(MyHelp, GetComponentCallsBackOnlyWhenThereIsOne) {
    engine::HeadlessWorld world;
    engine::GameObject* go = engine::CreateGameObject("Box");
    auto* crate = go->AddComponent<Crate>();
    Crate* heard = nullptr;
    MyHelp::GetComponent<Crate>(go->GetTransform(), [&](Crate& c) { heard = &c; });
    EXPECT_EQ(heard, crate);
    int calls = 0;
    MyHelp::GetComponent<engine::Camera>(go->GetTransform(), [&](engine::Camera&) { ++calls; });
    // A null transform counts as having no component, so the action is skipped.
    MyHelp::GetComponent<Crate>(nullptr, [&](Crate&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(MyHelp, GetAttributeReadsADeclaredFieldByNameOrReportsWhyItCannot) {
    engine::HeadlessWorld world;
    engine::GameObject* go = engine::CreateGameObject("Box");
    auto* crate = go->AddComponent<Crate>();
    EXPECT_EQ((MyHelp::GetAttribute<float>(*crate, "weight")), 2.5f);
    EXPECT_EQ((MyHelp::GetAttribute<int>(*crate, "count")), 3);
    EXPECT_EQ((MyHelp::GetAttribute<engine::Ref<engine::Transform>>(*crate, "lid")).Get(), nullptr);
    engine::GameObject* lid = engine::CreateGameObject("Lid");
    crate->lid = lid->GetTransform();
    EXPECT_EQ((MyHelp::GetAttribute<engine::Ref<engine::Transform>>(*crate, "lid")).Get(),
              lid->GetTransform());
    // Destroyed at once and not at the end of the frame, so the next line already sees an emptied
    // reference.
    engine::DestroyImmediate(lid);
    EXPECT_EQ((MyHelp::GetAttribute<engine::Ref<engine::Transform>>(*crate, "lid")).Get(), nullptr)
        << "a gone object reads as none";

    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    EXPECT_EQ((MyHelp::GetAttribute<float>(*crate, "height")), 0.0f);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "no field 'height'"), 1);
    // The field exists but is an int, and it is not converted: the call reports the mismatch and
    // returns 0, not 3.
    EXPECT_EQ((MyHelp::GetAttribute<float>(*crate, "count")), 0.0f);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "another type"), 1);
}

TEST(MyHelp, PushesABodyAtTheStartPointTowardsTheTarget) {
    engine::HeadlessWorld world;
    engine::GameObject* go = engine::CreateGameObject("Ball");
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without gravity the push is the only thing that changes the velocity.
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    // A velocity change ignores mass, so the 2 kg body moves at the full 3 units per second.
    MyHelp::AddForceAtPosition(*body, glm::vec3(0.0f), {1, 0, 0}, engine::ForceMode::VelocityChange, 3.0f);
    world.Step();
    ExpectNear(body->Velocity(), {3, 0, 0});

    body->SetVelocity(glm::vec3(0.0f));
    MyHelp::AddForceAtPosition(*body, glm::vec3(0.0f), {0, 0, -1}, 4.0f);
    world.Step();
    EXPECT_LT(body->Velocity().z, 0.0f) << "towards the target";
    // Applied as an impulse, 4 on a mass of 2 would give a speed of 2 at once; a force acting for
    // one short step gives far less.
    EXPECT_LT(-body->Velocity().z, 2.0f) << "a continuous force, not an instant change";
}

TEST(MyHelp, ConvertsBetweenWorldScreenAndUiPositions) {
    engine::HeadlessWorld world(1080, 2340);
    engine::Camera* camera = MakeCamera();
    engine::GameObject* canvasObject = engine::CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::RectTransform* canvas = engine::RequireRectTransform(*canvasObject);
    engine::GameObject* markerObject = engine::CreateGameObject("Marker", canvasObject->GetTransform());
    engine::RequireRectTransform(*markerObject);
    auto* marker = markerObject->AddComponent<engine::Image>();
    engine::GameObject* target = engine::CreateGameObject("Target");
    target->GetTransform()->SetPosition({1, 2, 10});
    const glm::vec2 screen(camera->WorldToScreenPoint({1, 2, 10}));

    MyHelp::GetWorldToUIPos(*marker, *target, *camera, *canvas);
    const glm::vec2 centred = marker->GetRectTransform()->AnchoredPosition();
    // Given an object, the result is measured from the middle of the 1080 x 2340 screen, hence the
    // 540 and 1170. The overload below, given a position, returns the screen point as it is,
    // measured from the corner.
    EXPECT_NEAR(centred.x, screen.x - 540.0f, 1e-3f);
    EXPECT_NEAR(centred.y, screen.y - 1170.0f, 1e-3f);
    MyHelp::GetWorldToUIPos(*marker, glm::vec3(1, 2, 10), *camera, *canvas);
    EXPECT_EQ(marker->GetRectTransform()->AnchoredPosition(), screen);

    // A canvas plane 20 units out: the point under the marker's world position lies twice as far.
    engine::GameObject* plane = engine::CreateGameObject("Plane");
    plane->GetTransform()->SetPosition({0, 0, 20});
    engine::RectTransform* planeRect = engine::RequireRectTransform(*plane);
    // Taken out of the canvas first, so that the position set next is simply its place in the
    // world.
    markerObject->GetTransform()->SetParent(nullptr);
    markerObject->GetTransform()->SetPosition({1, 2, 10});
    // The ray from the camera through (1, 2, 10) meets the plane at z = 20, a factor of 20 / 10 =
    // 2, which gives (2, 4, 20).
    ExpectNear(MyHelp::UpdateUIToWorldPos(nullptr, *marker, *camera, *planeRect), {2, 4, 20}, 1e-3f);
    // Now the ray never meets the plane, and the result is zero, not a point behind the camera.
    plane->GetTransform()->SetPosition({0, 0, -20});
    EXPECT_EQ(MyHelp::UpdateUIToWorldPos(nullptr, *marker, *camera, *planeRect), glm::vec3(0.0f))
        << "a plane behind the camera";
}
