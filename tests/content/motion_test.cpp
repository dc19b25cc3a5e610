// The kit's moving pieces play on their own once switched on: flyers keep circling, the build
// effect bursts once and leaves nothing behind.
#include "content_world.h"

#include "content/city_kit.h"
#include "engine/core/instantiate.h"
#include "engine/render/animation.h"
#include "engine/render/light.h"

#include <string>

#include <gtest/gtest.h>

using namespace skyline::content;
using content_testing::ContentWorld;
using content_testing::Template;

// Measures each flyer once per simulated second for a minute. The distances are straight lines
// between samples, so a curved path counts as slightly shorter than it is.
TEST(KitMotion, FlyersKeepMovingLapAfterLap) {
    ContentWorld w;
    for (int kind = 0; kind < kFlyerKinds; ++kind) {
        SCOPED_TRACE(kind);
        engine::GameObject* flyer = engine::Instantiate(*Template(FlyerTemplatePath(kind)));
        // The part that travels: the first grandchild with a renderer below the animated root.
        engine::Transform* body = flyer->GetTransform()->GetChild(0);
        // Goes down through first children only, stopping at the first one that draws or at a
        // leaf. Measuring the root would show nothing if only a part below it is animated.
        while (body->ChildCount() > 0 && !body->GetGameObject()->GetComponent<engine::MeshRenderer>()) {
            body = body->GetChild(0);
        }
        w.world.Step();
        glm::vec3 last = body->Position();
        float travelled = 0.0f, lastTenSeconds = 0.0f;
        for (int second = 0; second < 60; ++second) { // past every flyer's lap, twice
            w.world.StepSeconds(1.0);
            const float step = glm::length(body->Position() - last);
            travelled += step;
            // Seconds 50 to 59 are also summed apart: a flyer that stopped after its first laps
            // could still pass the total of 20.
            lastTenSeconds += second >= 50 ? step : 0.0f;
            // A loop whose end does not meet its start would show as one long step, which the
            // limit of 4 per second catches.
            EXPECT_LT(glm::length(body->Position() - last), 4.0f) << "no jumps across the sky";
            last = body->Position();
        }
        EXPECT_TRUE(flyer->GetComponent<engine::Animation>()->IsPlaying());
        EXPECT_GT(travelled, 20.0f);
        EXPECT_GT(lastTenSeconds, 2.0f) << "still flying after its first laps";
    }
}

TEST(KitMotion, TheBuildEffectBurstsOnceEachTimeItIsSwitchedOn) {
    ContentWorld w;
    engine::GameObject* effect = engine::Instantiate(*Template(kBuildEffectPath));
    auto* animation = effect->GetComponent<engine::Animation>();
    // The second round shows that switching the effect off and on again replays it from the start.
    for (int shown = 0; shown < 2; ++shown) {
        effect->SetActive(true);
        w.world.StepSeconds(0.5);
        EXPECT_TRUE(animation->IsPlaying());
        int flying = 0;
        for (engine::Transform* bit : effect->GetTransform()->Children()) {
            // A bit counts as flying only when it is both visibly large and above 0.5, so bits
            // still lying at the start are left out.
            flying += bit->LocalScale().x > 0.1f && bit->LocalPosition().y > 0.5f ? 1 : 0;
        }
        EXPECT_GT(flying, 20) << "a burst over the board";
        // Now 3.5 seconds in, the clip has ended and the bits must have shrunk to almost nothing.
        w.world.StepSeconds(3.0);
        EXPECT_FALSE(animation->IsPlaying());
        for (engine::Transform* bit : effect->GetTransform()->Children()) {
            EXPECT_LT(bit->LocalScale().x, 0.01f) << bit->GetGameObject()->Name() << " stays behind";
        }
        effect->SetActive(false);
    }
}

TEST(KitMotion, EachLobbyEffectBringsItsOwnSunAndTheLightOneMovesIt) {
    ContentWorld w;
    for (const char* path : {kCloudsEffectPath, kLightEffectPath}) {
        SCOPED_TRACE(path);
        engine::GameObject* effect = engine::Instantiate(*Template(path));
        auto* sun = effect->GetComponentInChildren<engine::Light>();
        ASSERT_NE(sun, nullptr);
        w.world.Step();
        const glm::vec3 before = sun->Direction();
        w.world.StepSeconds(5.0);
        const bool turned = glm::length(sun->Direction() - before) > 0.1f;
        // The path is made a std::string so that the text is compared, not two pointers. The sun
        // must turn for the light effect and hold still for the clouds.
        EXPECT_EQ(turned, std::string(path) == kLightEffectPath);
    }
}
