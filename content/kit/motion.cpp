// The kit's moving pieces: flyers circling over the city, the build effect's burst and the lobby's
// background effects. Each moves by its own animation clip, which plays as soon as its object is
// switched on, so whoever shows one needs no code of its own.
#include "content/city_kit.h"

#include "content/kit/kit_cache.h"
#include "content/kit/model.h"
#include "content/kit/parts.h"
#include "engine/core/transform.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/render/light.h"
#include "engine/services/resources.h"

#include <cmath>

namespace skyline::content {
namespace {

using Key = engine::Keyframe;
using Property = engine::AnimationClip::Property;

// The name alone decides which material comes back, so reusing a name with another hex returns the
// earlier colour. Two names with one hex make two materials, which still end up on the same
// palette swatch.
MaterialPtr Paint(const char* name, const char* hex) {
    return SharedMaterial(std::string("kit/") + name, Hex(hex));
}

// The position is relative to the parent. Clips find their targets by these names joined with
// slashes, so renaming a node means changing its curve path too.
engine::GameObject* Node(engine::Scene& store, const std::string& name, engine::GameObject* parent,
                         glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject* node = store.CreateGameObject(name, parent ? parent->GetTransform() : nullptr);
    node->GetTransform()->SetLocalPosition(position);
    return node;
}

// The component sits on the template's root, and curve paths start below it: "Orbit/Bird0/WingL"
// is a grandchild of Orbit's parent's child chain, not a path from the scene.
void Animate(engine::GameObject& root, std::shared_ptr<engine::AnimationClip> clip) {
    auto* animation = root.AddComponent<engine::Animation>();
    animation->SetClip(std::move(clip));
    animation->SetPlayAutomatically(true);
}

// A full turn about the vertical in `seconds`, looping.
void Orbit(engine::AnimationClip& clip, const std::string& path, float seconds, float from = 0.0f) {
    // The keys are angles in degrees, not orientations: 0 and 360 look alike, so the loop restarts
    // without a jump, yet the values between them make the full turn.
    clip.SetCurve(path, Property::LocalRotation, {Key{0, {0, from, 0}}, Key{seconds, {0, from + 360, 0}}});
}

// Keys of value(t) every `step` seconds over `seconds`.
std::vector<Key> Sampled(float seconds, float step, const std::function<glm::vec3(float)>& value) {
    std::vector<Key> keys;
    // The extra half step keeps the last key when adding step repeatedly drifts a little past the
    // end, and min pulls that key back to exactly seconds. Over 14 s a step of 0.125 gives 113
    // keys. The step should divide the length: over 1 s, steps of 0.3 would end at 0.9.
    for (float t = 0.0f; t < seconds + step / 2; t += step) {
        keys.push_back({std::min(t, seconds), value(std::min(t, seconds))});
    }
    return keys;
}

// The birds hang about 3 to 3.5 units from a pivot at the centre, so turning the pivot carries all
// three round while their wings beat on curves of their own. The clip never moves the root, which
// leaves its position to whoever places the flyer.
engine::GameObject* Birds(engine::Scene& store) {
    engine::GameObject* root = Node(store, "Birds", nullptr);
    engine::GameObject* orbit = Node(store, "Orbit", root);
    auto clip = engine::AnimationClip::Create("Birds");
    clip->SetWrapMode(engine::WrapMode::Loop);
    constexpr float kLap = 14.0f;
    Orbit(*clip, "Orbit", kLap);
    const glm::vec3 spots[] = {{3.2f, 0, 0}, {3.5f, 0.15f, -0.3f}, {3.0f, -0.1f, -0.35f}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Bird" + std::to_string(i);
        engine::GameObject* bird = Node(store, name, orbit, spots[i]);
        Model body("Body");
        body.Sphere(Paint("bird", "3B3F48"), {0, 0, 0}, {0.04f, 0.035f, 0.08f});
        body.BuildInto(*bird);
        for (float side : {-1.0f, 1.0f}) {
            const std::string wingName = side < 0 ? "WingL" : "WingR";
            engine::GameObject* wing = Node(store, wingName, bird);
            Model w("Wing");
            // The box is offset by half its width, so its inner edge lies on the node's origin and
            // the rotation hinges the wing at the body instead of spinning it about its middle.
            w.Box(Paint("bird", "3B3F48"), {side * 0.08f, 0, 0}, {0.16f, 0.01f, 0.06f});
            w.BuildInto(*wing);
            // Each bird starts 0.7 radians further into the beat, so the three do not flap in
            // step.
            const float phase = static_cast<float>(i) * 0.7f;
            clip->SetCurve("Orbit/" + name + "/" + wingName, Property::LocalRotation,
                           Sampled(kLap, 0.125f, [=](float t) {
                               // The side factor mirrors the angle, so both tips rise together. At
                               // 12 radians a second the wings beat about 1.9 times a second,
                               // which leaves roughly four keys to a beat; a coarser step would
                               // lose the motion.
                               return glm::vec3(0, 0, side * 35.0f * std::sin(t * 12.0f + phase));
                           }));
        }
    }
    Animate(*root, clip);
    return root;
}

engine::GameObject* Balloon(engine::Scene& store) {
    engine::GameObject* root = Node(store, "Balloon", nullptr);
    engine::GameObject* drift = Node(store, "Drift", root);
    Model m("HotAir");
    const char* stripes[] = {"E8574A", "F6F0E2", "F2B632", "F6F0E2"};
    for (int i = 0; i < 4; ++i) { // stacked bands give the envelope its stripes
        const float y = 0.55f + static_cast<float>(i) * 0.08f;
        // The bands have radii 0.215, 0.245, 0.245 and 0.215, widest in the middle. Their centres
        // are 0.08 apart and each reaches 0.09 up and down, so they overlap and leave no gaps.
        m.Sphere(Paint(stripes[i], stripes[i]), {0, y, 0},
                 glm::vec3(0.26f - std::abs(static_cast<float>(i) - 1.5f) * 0.03f, 0.09f,
                           0.26f - std::abs(static_cast<float>(i) - 1.5f) * 0.03f));
    }
    // The negative height turns the cone upside down. It spans 0.28 to 0.48 and so runs into the
    // lowest band, whose underside is at 0.46.
    m.Cone(Paint("E8574A", "E8574A"), {0, 0.38f, 0}, 0.17f, -0.2f, 10);
    m.Box(Paint("basket", "8A6040"), {0, 0.2f, 0}, {0.09f, 0.07f, 0.09f});
    m.BuildInto(*drift);
    auto clip = engine::AnimationClip::Create("Balloon");
    clip->SetWrapMode(engine::WrapMode::Loop);
    constexpr float kLap = 24.0f;
    // One lap is an ellipse of 3.0 by 2.2 with three bobs in height. A whole number of bobs brings
    // the height back to its start when the clip loops. At t = 6 the angle is a quarter turn and
    // the balloon is at (0, -0.25, 2.2).
    clip->SetCurve("Drift", Property::LocalPosition, Sampled(kLap, 1.0f, [](float t) {
                       const float a = t / kLap * 6.2831853f;
                       return glm::vec3(3.0f * std::cos(a), 0.25f * std::sin(a * 3.0f), 2.2f * std::sin(a));
                   }));
    Animate(*root, clip);
    return root;
}

engine::GameObject* Plane(engine::Scene& store) {
    engine::GameObject* root = Node(store, "Plane", nullptr);
    engine::GameObject* orbit = Node(store, "Orbit", root);
    // The offset from the pivot is the radius of the circle; the tilt set below stays, since the
    // clip turns Orbit and Prop but not Body.
    engine::GameObject* plane = Node(store, "Body", orbit, {4.0f, 0, 0});
    plane->GetTransform()->SetLocalEulerAngles({0, 0, -15}); // banked into the turn
    Model m("Plane");
    const auto white = Paint("planeWhite", "F4F1E8");
    const auto red = Paint("planeRed", "D4483B");
    m.BevelBox(white, {0, 0, 0}, {0.1f, 0.09f, 0.42f}, 0.025f);
    m.Box(red, {0, 0.01f, 0.04f}, {0.62f, 0.02f, 0.11f});
    m.Box(red, {0, 0.07f, -0.19f}, {0.02f, 0.1f, 0.07f});
    m.Box(red, {0, 0.02f, -0.19f}, {0.22f, 0.015f, 0.06f});
    m.Box(Paint("banner", "F2B632"), {0, -0.02f, -0.42f}, {0.01f, 0.07f, 0.3f});
    m.BuildInto(*plane);
    // The fuselage ends at z = 0.21, so the propeller sits just clear of it. It is a node of its
    // own because the parts of one model are baked together and could not spin apart.
    engine::GameObject* prop = Node(store, "Prop", plane, {0, 0, 0.22f});
    Model p("Prop");
    p.Box(Paint("prop", "3A3A40"), {0, 0, 0}, {0.2f, 0.02f, 0.01f});
    p.BuildInto(*prop);
    auto clip = engine::AnimationClip::Create("Plane");
    clip->SetWrapMode(engine::WrapMode::Loop);
    constexpr float kLap = 10.0f;
    Orbit(*clip, "Orbit", kLap);
    // 1440 degrees a second is four turns, or 72 degrees between keys. A lap holds 40 whole turns,
    // so the propeller does not jump at the loop.
    clip->SetCurve("Orbit/Body/Prop", Property::LocalRotation,
                   Sampled(kLap, 0.05f, [](float t) { return glm::vec3(0, 0, t * 1440.0f); }));
    Animate(*root, clip);
    return root;
}

// Dust puffs that swell and fade over the board, and confetti thrown up that tumbles down.
engine::GameObject* BuildEffect(engine::Scene& store) {
    engine::GameObject* root = Node(store, "BuildEffect", nullptr);
    auto clip = engine::AnimationClip::Create("BuildEffect");
    // The curves below all end at this time with their objects scaled to nothing, so a finished
    // burst leaves nothing visible. Unlike the other clips here, this one is not set to loop.
    constexpr float kLength = 2.2f;
    // Both loops draw from this one sequence, so adding or removing a draw changes everything
    // placed after it.
    Dice dice(17);
    const auto dust = SharedMaterial("kit/dust", Look{.colour = Hex("E8DFCC"), .alpha = 0.75f});
    for (int i = 0; i < 20; ++i) {
        const std::string name = "Dust" + std::to_string(i);
        const glm::vec3 at((dice.Unit() - 0.5f) * 5.0f, 0.2f, (dice.Unit() - 0.5f) * 5.0f);
        engine::GameObject* puff = Node(store, name, root, at);
        Model m("Puff");
        m.Sphere(dust, {0, 0, 0}, glm::vec3(0.5f));
        m.BuildInto(*puff);
        const float delay = dice.Unit() * 0.4f;
        // The puff disappears by shrinking; its alpha stays at 0.75 throughout. With a delay of
        // 0.2 s it reaches scale 0.2 at 0.2 s, 1.3 at 0.8 s and zero at 2.2 s.
        clip->SetCurve(name, Property::LocalScale,
                       {Key{0, glm::vec3(0)}, Key{delay, glm::vec3(0.2f)}, Key{delay + 0.6f, glm::vec3(1.3f)},
                        Key{kLength, glm::vec3(0)}});
        // The curve sets the whole local position, so both keys have to include the puff's own
        // spot or all puffs would gather at the centre.
        clip->SetCurve(name, Property::LocalPosition, {Key{0, at}, Key{kLength, at + glm::vec3(0, 1.2f, 0)}});
    }
    const char* colours[] = {"E85A71", "F2B632", "4FB3D9", "8BC34A", "B57EDC", "FFFFFF"};
    for (int i = 0; i < 48; ++i) {
        const std::string name = "Confetti" + std::to_string(i);
        const glm::vec3 from((dice.Unit() - 0.5f) * 3.0f, 0.3f, (dice.Unit() - 0.5f) * 3.0f);
        // Scaling the start point pushes the pieces outwards as they fly, and it scales the height
        // as well. From (1, 0.3, 0) with a draw of 0.5, the peak is (1.6, 3.73, 0) and the end is
        // (2.2, 1.26, 0).
        const glm::vec3 peak = from * 1.6f + glm::vec3(0, 2.5f + dice.Unit() * 1.5f, 0);
        const glm::vec3 land = from * 2.2f + glm::vec3(0, 0.6f, 0);
        engine::GameObject* bit = Node(store, name, root, from);
        Model m("Bit");
        m.Box(Paint(colours[i % 6], colours[i % 6]), {0, 0, 0}, {0.16f, 0.02f, 0.09f});
        m.BuildInto(*bit);
        clip->SetCurve(name, Property::LocalPosition, {Key{0, from}, Key{0.5f, peak}, Key{kLength, land}});
        const float spin = 360.0f + dice.Unit() * 720.0f;
        clip->SetCurve(name, Property::LocalRotation,
                       {Key{0, glm::vec3(0)}, Key{kLength, glm::vec3(spin, spin * 0.5f, 0)}});
        // The pieces end in mid-air, so they shrink away over the last 0.3 s instead of vanishing
        // at full size.
        clip->SetCurve(name, Property::LocalScale,
                       {Key{0, glm::vec3(1)}, Key{kLength - 0.3f, glm::vec3(1)}, Key{kLength, glm::vec3(0)}});
    }
    Animate(*root, clip);
    return root;
}

// Each lobby effect brings its own sun (the renderer lights a scene by its first active one), so the
// player that switches the effects also switches the light, and the lobby needs no other sun.
engine::Light* Sun(engine::Scene& store, engine::GameObject* effect, glm::vec3 colour, float intensity) {
    // The sweep relies on both this name, which is its curve path, and on the sun being the
    // effect's first child.
    engine::GameObject* sun = Node(store, "Sun", effect);
    sun->GetTransform()->SetLocalEulerAngles({50, 30, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(colour);
    light->SetIntensity(intensity);
    return light;
}

engine::GameObject* Clouds(engine::Scene& store) {
    engine::GameObject* root = Node(store, "Clouds", nullptr);
    Sun(store, root, {1.0f, 0.95f, 0.85f}, 1.0f);
    auto clip = engine::AnimationClip::Create("Clouds");
    clip->SetWrapMode(engine::WrapMode::Loop);
    constexpr float kLap = 30.0f;
    // The emission keeps this material out of the palette, so each cloud draws with it directly.
    const auto white = SharedMaterial("kit/cloud", Look{.colour = Hex("FFFFFF"), .emission = Hex("202428")});
    Dice dice(5);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Cloud" + std::to_string(i);
        const float y = 4.0f + dice.Unit() * 3.0f, z = -2.0f - dice.Unit() * 6.0f;
        const float start = -12.0f + static_cast<float>(i) * 4.0f;
        engine::GameObject* cloud = Node(store, name, root, {start, y, z});
        Model m("Puffs");
        for (int k = 0; k < 4; ++k) {
            const float f = static_cast<float>(k);
            // Four overlapping puffs stand 0.45 apart with radii 0.3, 0.4, 0.4 and 0.3, so a cloud
            // tapers at both ends.
            m.Sphere(white, {f * 0.45f - 0.7f, std::sin(f * 1.7f) * 0.1f, 0},
                     glm::vec3(0.45f - std::abs(f - 1.5f) * 0.1f));
        }
        m.BuildInto(*cloud);
        // Each cloud crosses once a lap, wrapping from the right edge back to the left.
        const float wrapAt = kLap * (12.0f - start) / 24.0f;
        std::vector<Key> keys{Key{0, {start, y, z}}};
        if (wrapAt > 0.0f && wrapAt < kLap) {
            // Two keys at one time make the jump: the first ends the drift at the right edge, the
            // second starts it again at the left, so their order matters. A cloud that starts at 0
            // moves 0.8 units a second, reaches 12 at 15 s and is back at 0 at 30 s.
            keys.push_back({wrapAt, {12.0f, y, z}});
            keys.push_back({wrapAt, {-12.0f, y, z}});
        }
        keys.push_back({kLap, {start, y, z}});
        clip->SetCurve(name, Property::LocalPosition, keys);
    }
    Animate(*root, clip);
    return root;
}

engine::GameObject* LightSweep(engine::Scene& store) {
    engine::GameObject* root = Node(store, "LightSweep", nullptr);
    // This call has to come before any other child is added, because the disc is attached to the
    // root's child 0.
    Sun(store, root, {1.0f, 0.78f, 0.55f}, 0.9f);
    // The sun's disc rides with the light, low and far, so the change of light shows in the sky too.
    engine::GameObject* disc =
        Node(store, "Disc", root->GetTransform()->GetChild(0)->GetGameObject(), {0, 0, -40});
    Model m("SunDisc");
    m.Sphere(SharedMaterial("kit/sunDisc", Look{.colour = Hex("FFD9A0"), .emission = Hex("FFC070")}),
             {0, 0, 0}, glm::vec3(2.2f));
    m.BuildInto(*disc);
    auto clip = engine::AnimationClip::Create("LightSweep");
    clip->SetWrapMode(engine::WrapMode::Loop);
    // The sun climbs and sinks across 120 degrees of yaw in 20 s, then swings back low in 10 s to
    // the first key, so the loop closes. These keys replace the fixed angles that Sun sets.
    clip->SetCurve("Sun", Property::LocalRotation,
                   {Key{0, {25, -60, 0}}, Key{10, {60, 0, 0}}, Key{20, {25, 60, 0}}, Key{30, {25, -60, 0}}});
    Animate(*root, clip);
    return root;
}

} // namespace

// Builds each template once in the store and registers its root under the path that others load it
// by. The flyer numbers are part of those paths, so reordering them changes which flyer an index
// gives.
void RegisterMotion(engine::Scene& store) {
    engine::Resources::Register(FlyerTemplatePath(0), *Birds(store));
    engine::Resources::Register(FlyerTemplatePath(1), *Balloon(store));
    engine::Resources::Register(FlyerTemplatePath(2), *Plane(store));
    engine::Resources::Register(kBuildEffectPath, *BuildEffect(store));
    engine::Resources::Register(kCloudsEffectPath, *Clouds(store));
    engine::Resources::Register(kLightEffectPath, *LightSweep(store));
}

} // namespace skyline::content
