// The renderer on its own: draw lists in, pixels out, under the offscreen driver.
#include "gl_fixture.h"

#include "engine/core/log.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::window::testing {
namespace {

constexpr glm::ivec2 kSize{160, 120};
// Has to stand above kTopView, whose initialiser calls LookAt and copies this colour: objects at
// namespace scope in one file are initialised from top to bottom.
const glm::vec4 kBackground{0.1f, 0.2f, 0.3f, 1.0f};

// The view direction must not be parallel to `up`, or glm::lookAt has no sideways axis to build.
// That is why kTopView, which looks down with the default `up`, shifts its eye by 0.01 along z.
// The aspect comes from kSize, so frames have to be rendered at that size for Project to match.
CameraPass LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0, 1, 0}) {
    CameraPass camera;
    camera.view = glm::lookAt(eye, target, up);
    camera.projection = glm::perspective(glm::radians(60.0f), float(kSize.x) / float(kSize.y), 0.1f, 100.0f);
    camera.background = kBackground;
    return camera;
}

// Where a world point lands in the frame, in pixels from the bottom-left.
glm::ivec2 Project(const CameraPass& camera, glm::vec3 world) {
    // Dividing by w gives -1..1, which is then mapped to 0..1 and scaled to pixels: the point a
    // camera looks at lands on (80, 60). The point has to lie in front of the camera, and a
    // frame's view offset is not included.
    glm::vec4 clip = camera.projection * camera.view * glm::vec4(world, 1.0f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(kSize));
}

MeshBatch Cube(int id, Surface surface, std::vector<glm::mat4> models) {
    // The id and revision identify the mesh to the renderer, which the whole suite shares. An id
    // must therefore mean the same shape in each test: the square and the broken mesh below use 3
    // and 42, and cubes take other numbers.
    return MeshBatch{{id, 1}, CubeMesh, surface, std::move(models)};
}

Lighting Sun(glm::vec3 direction) {
    Lighting lighting;
    lighting.hasSun = true;
    // The direction is the way the light travels, not the way to the sun: {0, -1, 0} shines
    // straight down.
    lighting.sun.direction = direction;
    return lighting;
}

// The shadow tests look straight down on the ground; the sun travels towards +x at full shadow
// strength, so shadows fall on the +x side of what casts them.
const CameraPass kTopView = LookAt({0, 8, 0.01f}, {0, 0, 0});
const Surface kGrey{.colour = {0.7f, 0.7f, 0.7f, 1.0f}};

FrameDrawList ShadowFrame() {
    FrameDrawList frame;
    frame.cameras.push_back(kTopView);
    // At 45 degrees a shadow reaches as far sideways as its caster is high. A unit box standing on
    // the ground at the origin shades the ground from its side at x = 0.5 out to x = 1.5.
    frame.lighting = Sun({1, -1, 0});
    frame.lighting.sun.shadowStrength = 1.0f;
    return frame;
}

// A unit box standing on a 6 x 6 slab of ground: its shadow falls on the ground at kShadedGround,
// while kSunnyGround, as far from it on the other side, is in the sun.
void AddBoxOnGround(FrameDrawList& frame) {
    const glm::mat4 ground = glm::scale(glm::translate(glm::mat4(1.0f), {0, -0.05f, 0}), {6, 0.1f, 6});
    const glm::mat4 box = glm::translate(glm::mat4(1.0f), {0, 0.5f, 0});
    frame.batches.push_back(Cube(1, kGrey, {ground, box}));
}
constexpr glm::vec3 kShadedGround{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kSunnyGround{-1.0f, 0.0f, 0.0f};

// Bounding box of the pixels that differ from the background.
struct Ink {
    // The bounds start inverted, so the first inked pixel sets both. With no ink they stay
    // inverted and mean nothing, which is why callers assert the count before they use them.
    glm::ivec2 min{1 << 20};
    glm::ivec2 max{-1};
    int count = 0;
};

class RendererTest : public GlFixture {
protected:
    // The ink of the last frame: pixels further than the tolerance from the background.
    [[nodiscard]] Ink InkOf(int tolerance) const {
        Ink ink;
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                // The tolerance decides how much of a glyph's soft edge counts as ink: a higher
                // one ignores faint pixels and tightens the box.
                if (!Near(Pixel(x, y), Rgba(kBackground), tolerance)) {
                    ink.min = glm::min(ink.min, {x, y});
                    ink.max = glm::max(ink.max, {x, y});
                    ++ink.count;
                }
            }
        }
        return ink;
    }
};

TEST_F(RendererTest, OffscreenDriverGivesACoreContextWithMultisampling) {
    EXPECT_NE(s_window->GlVersion().find("Core Profile"), std::string::npos) << s_window->GlVersion();
    // An empty list without cameras is still a full frame, so the sample count and size below
    // describe a frame that was really drawn.
    Render({}, kSize);
    EXPECT_EQ(s_renderer->Samples(), 4);
    EXPECT_EQ(s_renderer->FrameSize(), kSize);
}

TEST_F(RendererTest, BoxShowsWhereItProjectsAndTheClearColourElsewhere) {
    FrameDrawList frame;
    CameraPass camera = LookAt({0, 0, 5}, {0, 0, 0});
    frame.cameras.push_back(camera);
    frame.lighting = Sun({-0.3f, -0.5f, -1.0f});
    frame.batches.push_back(Cube(1, Surface{.colour = {0.9f, 0.1f, 0.1f, 1.0f}}, {glm::mat4(1.0f)}));
    Render(frame, kSize);

    // Seen face-on, the box's outline is its front face.
    for (glm::vec2 corner : {glm::vec2(-0.4f, -0.4f), glm::vec2(0.4f, 0.4f), glm::vec2(0.0f, 0.0f)}) {
        // The front face is 4.5 units from the eye, where one unit covers about 23 pixels. The
        // face's edge lies 11.5 pixels from the centre, the points at 0.4 fall about 9 pixels out
        // and those at 0.6 about 14, so both sets clear the smoothed edge.
        glm::ivec2 p = Project(camera, {corner, 0.5f});
        glm::ivec4 c = Pixel(p.x, p.y);
        EXPECT_GT(c.r, 120) << p.x << "," << p.y;
        // Shading may change the brightness, so the test checks the ratio between channels rather
        // than exact values.
        EXPECT_LT(c.g, c.r / 3);
        EXPECT_LT(c.b, c.r / 3);
    }
    for (glm::vec2 outside : {glm::vec2(-0.6f, -0.6f), glm::vec2(0.6f, 0.6f), glm::vec2(0.6f, 0.0f)}) {
        glm::ivec2 p = Project(camera, {outside, 0.5f});
        EXPECT_TRUE(Near(Pixel(p.x, p.y), Rgba(kBackground))) << p.x << "," << p.y;
    }
    EXPECT_TRUE(Near(Pixel(1, 1), Rgba(kBackground)));
}

TEST_F(RendererTest, LightFacingSideIsBrighterThanTheSideTurnedAway) {
    FrameDrawList frame;
    // Seen from a front corner, two sides show: +x (towards the light) and +z (away from it).
    CameraPass camera = LookAt({3, 1.5f, 3}, {0, 0, 0});
    frame.cameras.push_back(camera);
    frame.lighting = Sun({-1.0f, -0.2f, 0.3f});
    frame.batches.push_back(Cube(1, Surface{.colour = {0.8f, 0.8f, 0.8f, 1.0f}}, {glm::mat4(1.0f)}));
    Render(frame, kSize);
    // Both points are moved away from the edge the two sides share, so a small error in the
    // projection cannot sample the wrong side.
    glm::ivec2 lit = Project(camera, {0.5f, 0.0f, 0.2f});
    glm::ivec2 away = Project(camera, {0.2f, 0.0f, 0.5f});
    EXPECT_GT(Pixel(lit.x, lit.y).g, Pixel(away.x, away.y).g + 30);
    // Soft shading: the side turned away still shows its colour through the ambient light.
    EXPECT_GT(Pixel(away.x, away.y).g, 50);
}

// Meshes of flat faces are lit per vertex, others per fragment; on flat faces the two must agree.
TEST_F(RendererTest, FlatFacesLitPerVertexLookAsLitPerFragment) {
    // The same cube, but one corner's normal bent on a triangle that covers no pixel: the mesh no
    // longer has only flat faces, so it is lit per fragment.
    MeshData bent = CubeMesh();
    const uint32_t first = static_cast<uint32_t>(bent.positions.size());
    bent.positions.insert(bent.positions.end(), 3, glm::vec3(0.0f));
    bent.normals.insert(bent.normals.end(), {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}});
    bent.uvs.insert(bent.uvs.end(), 3, glm::vec2(0.0f));
    bent.indices.insert(bent.indices.end(), {first, first + 1, first + 2});

    const CameraPass camera = LookAt({2.5f, 2.0f, 3.0f}, {0, 0, 0});
    const glm::mat4 tall = glm::scale(glm::mat4(1.0f), {1.0f, 1.6f, 0.7f});
    std::vector<uint8_t> pictures[2];
    for (int perFragment = 0; perFragment < 2; ++perFragment) {
        FrameDrawList frame = ShadowFrame();
        frame.cameras = {camera};
        frame.lighting.sun.direction = {-0.6f, -1.0f, -0.3f};
        frame.lighting.ambientSky = {0.3f, 0.35f, 0.4f};
        frame.lighting.ambientGround = {0.2f, 0.15f, 0.1f};
        const Surface grey{.colour = {0.7f, 0.6f, 0.5f, 1.0f}};
        frame.batches.push_back(perFragment ? MeshBatch{{40, 1}, [bent] { return bent; }, grey, {tall}}
                                            : Cube(41, grey, {tall}));
        Render(frame, kSize);
        pictures[perFragment] = _pixels;
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int apart = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i) {
        apart = std::max(apart, std::abs(int(pictures[0][i]) - int(pictures[1][i])));
    }
    EXPECT_LE(apart, 1);
    EXPECT_NE(pictures[0], std::vector<uint8_t>(pictures[0].size(), 0));
}

TEST_F(RendererTest, UnlitSurfaceKeepsItsExactColour) {
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    // This light runs parallel to the face being sampled and gives it no direct light, so shading
    // applied by mistake would visibly darken the colour.
    frame.lighting = Sun({0, -1, 0});
    frame.batches.push_back(
        Cube(1, Surface{.colour = {0.2f, 0.6f, 0.4f, 1.0f}, .unlit = true}, {glm::mat4(1.0f)}));
    Render(frame, kSize);
    EXPECT_TRUE(Near(Pixel(80, 60), Rgba({0.2f, 0.6f, 0.4f, 1.0f}), 1));
}

TEST_F(RendererTest, BoxCastsItsShadowAwayFromTheLight) {
    FrameDrawList frame = ShadowFrame();
    AddBoxOnGround(frame);
    Render(frame, kSize);
    const glm::ivec2 shaded = Project(kTopView, kShadedGround);
    const glm::ivec2 sunny = Project(kTopView, kSunnyGround);
    EXPECT_LT(Pixel(shaded.x, shaded.y).g * 10, Pixel(sunny.x, sunny.y).g * 8);
    EXPECT_EQ(s_renderer->Stats().shadowDrawCalls, 1);
}

// The shadow map is fitted to the casters; a ground that casts nothing lies beyond it and must
// still show the shadows falling on it.
TEST_F(RendererTest, GroundThatCastsNoShadowStillReceivesOne) {
    FrameDrawList frame = ShadowFrame();
    Surface ground = kGrey;
    ground.castsShadows = false;
    frame.batches.push_back(
        Cube(1, ground, {glm::scale(glm::translate(glm::mat4(1.0f), {0, -0.5f, 0}), {6, 0.1f, 6})}));
    frame.batches.push_back(Cube(1, kGrey, {glm::translate(glm::mat4(1.0f), {0, 0.5f, 0})}));
    Render(frame, kSize);
    // The ground's top is at -0.5 + 0.05 = -0.45 while the box starts at 0, so the shadow slides
    // further along x and reaches 1.95. The sample at 1.5 lies inside it.
    glm::ivec2 shaded = Project(kTopView, {1.5f, -0.45f, 0.0f});
    glm::ivec2 sunny = Project(kTopView, {-1.5f, -0.45f, 0.0f});
    EXPECT_LT(Pixel(shaded.x, shaded.y).g * 10, Pixel(sunny.x, sunny.y).g * 8);
}

TEST_F(RendererTest, ACameraWithoutShadowsShowsTheGroundEvenWhereAShadowFalls) {
    FrameDrawList frame = ShadowFrame();
    frame.cameras[0].shadows = false;
    AddBoxOnGround(frame);
    Render(frame, kSize);
    const glm::ivec2 shaded = Project(kTopView, kShadedGround);
    const glm::ivec2 sunny = Project(kTopView, kSunnyGround);
    EXPECT_NEAR(Pixel(shaded.x, shaded.y).g, Pixel(sunny.x, sunny.y).g, 2);
}

// A label that must always read: drawn after a box that stands in front of it, over that box, while
// two overlays still hide each other by depth and an overlay text goes over its own plate.
TEST_F(RendererTest, OverlaySurfacesAndTextsDrawOverWhatStandsInFrontOfThem) {
    FrameDrawList frame;
    CameraPass camera = LookAt({0, 0, 5}, {0, 0, 0});
    frame.cameras.push_back(camera);
    const glm::mat4 wall = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 2}), {4, 4, 0.1f});
    frame.batches.push_back(Cube(1, Surface{.colour = {1, 0, 0, 1}, .unlit = true}, {wall}));
    const glm::mat4 plate = glm::translate(glm::mat4(1.0f), {-1.0f, 0, 0});
    const glm::mat4 nearer = glm::scale(glm::translate(glm::mat4(1.0f), {1.0f, 0, 0.5f}), {0.6f, 0.6f, 0.1f});
    const glm::mat4 farther = glm::translate(glm::mat4(1.0f), {1.0f, 0, -0.5f});
    frame.batches.push_back(
        Cube(2, Surface{.colour = {0, 0, 1, 1}, .unlit = true, .overlay = true}, {plate, farther}));
    frame.batches.push_back(
        Cube(3, Surface{.colour = {0, 1, 0, 1}, .unlit = true, .overlay = true}, {nearer}));
    frame.texts.push_back(WorldText{.text = "8",
                                    .model = glm::translate(glm::mat4(1.0f), {-1.0f, 0, 0.6f}),
                                    .lineHeight = 0.9f,
                                    .colour = {1, 1, 1, 1},
                                    .overlay = true});
    Render(frame, kSize);

    glm::ivec2 wallOnly = Project(camera, {0, 1.5f, 2.05f});
    EXPECT_TRUE(Near(Pixel(wallOnly.x, wallOnly.y), {255, 0, 0, 255}, 2));
    glm::ivec2 plateEdge = Project(camera, {-1.4f, -0.4f, 0.5f});
    EXPECT_TRUE(Near(Pixel(plateEdge.x, plateEdge.y), {0, 0, 255, 255}, 2))
        << "the overlay plate, over the wall";
    glm::ivec2 front = Project(camera, {1.0f, 0, 0.55f});
    EXPECT_TRUE(Near(Pixel(front.x, front.y), {0, 255, 0, 255}, 2)) << "the nearer overlay hides the farther";
    // The 8's ink crosses the plate's middle row.
    glm::ivec2 left = Project(camera, {-1.4f, 0.0f, 0.6f});
    glm::ivec2 right = Project(camera, {-0.6f, 0.0f, 0.6f});
    int white = 0;
    for (int x = left.x; x <= right.x; ++x) {
        for (int y = left.y - 6; y <= left.y + 6; ++y) {
            white += Near(Pixel(x, y), {255, 255, 255, 255}, 60) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 4) << "the overlay text, over its plate";
}

TEST_F(RendererTest, RepeatedMeshAndMaterialPairsAreOneDrawCallPerPass) {
    FrameDrawList frame;
    // The camera stands far enough back to see the whole grid. Instances outside the view are left
    // out of the pass, and the count of 1000 below would then fall short.
    frame.cameras.push_back(LookAt({0, 30, 40}, {0, 0, 0}));
    frame.lighting = Sun({0.3f, -1, 0.2f});
    for (int pair = 0; pair < 20; ++pair) {
        std::vector<glm::mat4> models;
        for (int i = 0; i < 50; ++i) {
            models.push_back(
                glm::translate(glm::mat4(1.0f), {float(i % 10) * 2 - 10, 0, float(pair) * 2 - 20}));
        }
        frame.batches.push_back(
            Cube(100 + pair % 5, Surface{.colour = {0.05f * float(pair), 0.5f, 0.5f, 1.0f}}, models));
    }
    int uploadsBefore = s_renderer->Meshes().Uploads();
    Render(frame, kSize);
    EXPECT_EQ(s_renderer->Stats().meshDrawCalls, 20);
    EXPECT_EQ(s_renderer->Stats().shadowDrawCalls, 20);
    EXPECT_EQ(s_renderer->Stats().instances, 1000);
    Render(frame, kSize);
    // Five distinct meshes, uploaded on the first frame only.
    EXPECT_EQ(s_renderer->Meshes().Uploads() - uploadsBefore, 5);
}

TEST_F(RendererTest, StillSceneReusesTheShadowMapAndAMovedCasterRedrawsIt) {
    FrameDrawList frame = ShadowFrame();
    AddBoxOnGround(frame);
    const glm::ivec2 beside = Project(kTopView, kShadedGround);
    Render(frame, kSize);
    glm::ivec4 shaded = Pixel(beside.x, beside.y);
    Render(frame, kSize);
    EXPECT_TRUE(s_renderer->Stats().shadowMapReused);
    EXPECT_EQ(s_renderer->Stats().shadowDrawCalls, 0);
    EXPECT_EQ(Pixel(beside.x, beside.y), shaded);

    // The box moves to the far side: the ground beside its old place is in the sun again.
    frame.batches[0].models[1] = glm::translate(glm::mat4(1.0f), {-2.0f, 0.5f, 0});
    Render(frame, kSize);
    EXPECT_FALSE(s_renderer->Stats().shadowMapReused);
    EXPECT_EQ(s_renderer->Stats().shadowDrawCalls, 1);
    EXPECT_GT(Pixel(beside.x, beside.y).g * 8, shaded.g * 10);
}

TEST_F(RendererTest, InstancesOutsideTheCameraAreLeftOutOfItsPass) {
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    // The eye is at z = 5 looking towards -z, so a cube at z = 10 is behind it. At the origin's
    // distance the view reaches less than 4 units sideways, which leaves the cube at x = 40 far
    // outside.
    glm::mat4 behind = glm::translate(glm::mat4(1.0f), {0, 0, 10});
    glm::mat4 aside = glm::translate(glm::mat4(1.0f), {40, 0, 0});
    frame.batches.push_back(
        Cube(1, Surface{.colour = {1, 0, 0, 1}, .unlit = true}, {glm::mat4(1.0f), behind, aside}));
    // This batch has no visible instance left, so it must not cost a draw call: the count below
    // stays at 1 for two batches.
    frame.batches.push_back(Cube(2, Surface{.colour = {0, 1, 0, 1}, .unlit = true}, {behind}));
    Render(frame, kSize);
    EXPECT_EQ(s_renderer->Stats().instances, 1);
    EXPECT_EQ(s_renderer->Stats().meshDrawCalls, 1);
    EXPECT_TRUE(Near(Pixel(80, 60), {255, 0, 0, 255}));
}

TEST_F(RendererTest, MirroredInstancesKeepTheFacesTurnedToTheCamera) {
    // A one-sided square facing the camera: culling the wrong winding would make it vanish.
    MeshSource square = [] {
        // Positions, normals, an empty third list, then the triangles 0-1-2 and 0-2-3, both
        // counter-clockwise when seen from +z, where the camera stands.
        return MeshData{{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
                        {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
                        {},
                        {0, 1, 2, 0, 2, 3}};
    };
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    glm::mat4 left = glm::translate(glm::mat4(1.0f), {-1, 0, 0});
    // A scale of -1 on one axis reverses the winding on screen, so front faces turn clockwise. The
    // square is symmetrical and keeps its outline, which leaves the culling as the thing under
    // test.
    glm::mat4 rightMirrored = glm::scale(glm::translate(glm::mat4(1.0f), {1, 0, 0}), {-1, 1, 1});
    frame.batches.push_back(
        MeshBatch{{3, 1}, square, Surface{.colour = {0, 0, 1, 1}, .unlit = true}, {left, rightMirrored}});
    CameraPass camera = frame.cameras[0];
    Render(frame, kSize);
    for (glm::vec3 centre : {glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0)}) {
        glm::ivec2 p = Project(camera, centre);
        EXPECT_TRUE(Near(Pixel(p.x, p.y), {0, 0, 255, 255})) << centre.x;
    }
    EXPECT_EQ(s_renderer->Stats().meshDrawCalls, 2); // one per winding
}

TEST_F(RendererTest, ChangedMeshRevisionIsUploadedAgain) {
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    frame.batches.push_back(Cube(7, Surface{}, {glm::mat4(1.0f)}));
    int before = s_renderer->Meshes().Uploads();
    Render(frame, kSize);
    Render(frame, kSize);
    // Same id, new revision. The first frame uploads the mesh, the second reuses it and this
    // change forces another upload, which makes two over three frames. Id 7 is used in no other
    // test, so the first upload is certain to be counted.
    frame.batches[0].mesh.revision = 2;
    Render(frame, kSize);
    EXPECT_EQ(s_renderer->Meshes().Uploads() - before, 2);
}

TEST_F(RendererTest, BlendedSurfaceLetsTheBoxBehindShowThrough) {
    FrameDrawList frame;
    CameraPass camera = LookAt({0, 0, 5}, {0, 0, 0});
    frame.cameras.push_back(camera);
    // The blended pane comes first in the list: drawing it last is the renderer's job.
    glm::mat4 pane = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 1.5f}), {2, 2, 0.01f});
    frame.batches.push_back(Cube(1, Surface{.colour = {0, 0, 1, 0.5f}, .unlit = true}, {pane}));
    frame.batches.push_back(Cube(2, Surface{.colour = {1, 0, 0, 1}, .unlit = true}, {glm::mat4(1.0f)}));
    Render(frame, kSize);
    glm::ivec4 mixed = Pixel(80, 60);
    // Half of 255 from each box gives about 128. Blending the pane's back face as well would leave
    // only a quarter of the red, near 64, so this also shows that the pane is blended once.
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
}

TEST_F(RendererTest, CamerasClearTheirOwnViewportInListOrder) {
    FrameDrawList frame;
    CameraPass left = LookAt({0, 0, 5}, {0, 0, 0});
    left.background = {0, 0, 1, 1};
    CameraPass right = left;
    // The viewport is in fractions of the frame: on 160 pixels this camera starts at x = 80. It
    // has to follow the camera that covers the whole frame, whose clear would otherwise paint over
    // it.
    right.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    right.background = {1, 0, 0, 1};
    // Its green background must never appear: clearing depth alone leaves the blue and red of the
    // earlier cameras in place.
    CameraPass depthOnly = left;
    depthOnly.clear = ClearMode::DepthOnly;
    depthOnly.background = {0, 1, 0, 1};
    frame.cameras = {left, right, depthOnly};
    Render(frame, kSize);
    EXPECT_TRUE(Near(Pixel(10, 60), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(150, 60), {255, 0, 0, 255}));
}

TEST_F(RendererTest, OrthographicProjectionShowsTheBoxAtItsTrueSize) {
    FrameDrawList frame;
    CameraPass camera = LookAt({0, 0, 5}, {0, 0, 0});
    // Six units of height on 120 pixels: 20 pixels per unit, wherever the box stands.
    camera.projection = glm::ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 100.0f);
    frame.cameras.push_back(camera);
    glm::mat4 far = glm::translate(glm::mat4(1.0f), {0, 0, -20});
    frame.batches.push_back(Cube(1, Surface{.colour = {1, 1, 0, 1}, .unlit = true}, {far}));
    Render(frame, kSize);
    // Half a unit is 10 pixels, so 9 from the centre is inside the box and 11 is outside. Under
    // the usual perspective a box this far off would reach only about 2 pixels from the centre.
    EXPECT_TRUE(Near(Pixel(80 + 9, 60), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(80 + 11, 60), Rgba(kBackground)));
}

TEST_F(RendererTest, ViewOffsetMovesTheSceneButNotTheUi) {
    FrameDrawList frame;
    CameraPass camera = LookAt({0, 0, 5}, {0, 0, 0});
    frame.cameras.push_back(camera);
    frame.batches.push_back(Cube(1, Surface{.colour = {1, 0, 0, 1}, .unlit = true}, {glm::mat4(1.0f)}));
    frame.ui.push_back(UiImage{.min = {0, 0}, .max = {10, 10}, .colour = {0, 1, 0, 1}});
    // The front face's right edge projects to about x = 91. Moved by 6 pixels it reaches about 97,
    // so the sample at edge + 4 is red with the offset and background without it. Project knows
    // nothing of the offset, which keeps this a fixed reference.
    glm::ivec2 edge = Project(camera, {0.5f, 0.0f, 0.5f});
    frame.viewOffset = {6, 0};
    Render(frame, kSize);
    EXPECT_TRUE(Near(Pixel(edge.x + 4, edge.y), {255, 0, 0, 255}));
    // The green square ends at 10 pixels, and a shift of 6 would have uncovered x = 2, so this
    // pixel shows that the UI stayed in place.
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 255, 0, 255}));
    // The viewport is still cleared whole: no strip of black where the picture moved away.
    EXPECT_TRUE(Near(Pixel(2, 60), Rgba(kBackground)));
    frame.viewOffset = {0, 0};
    Render(frame, kSize);
    EXPECT_TRUE(Near(Pixel(edge.x + 4, edge.y), Rgba(kBackground)));
}

TEST_F(RendererTest, UiImagesDrawOverTheSceneInCommandOrder) {
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    frame.ui.push_back(UiImage{.min = {10, 10}, .max = {60, 40}, .colour = {1, 1, 1, 1}});
    frame.ui.push_back(UiImage{.min = {30, 20}, .max = {50, 30}, .colour = {0, 0, 0, 1}});
    // Half-transparent over the background.
    frame.ui.push_back(UiImage{.min = {100, 10}, .max = {120, 20}, .colour = {1, 1, 1, 0.5f}});
    Render(frame, kSize);
    EXPECT_TRUE(Near(Pixel(15, 15), {255, 255, 255, 255}));
    // The black image lies wholly inside the white one, so it can be seen only if later commands
    // draw over earlier ones.
    EXPECT_TRUE(Near(Pixel(40, 25), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(65, 15), Rgba(kBackground)));
    glm::ivec4 blended = Pixel(110, 15);
    // Equal shares of white and the background's red, about 26, come to roughly 140.
    EXPECT_NEAR(blended.r, (255 + Rgba(kBackground).r) / 2, 3);
}

TEST_F(RendererTest, UiImageFollowsItsTransformAndSprite) {
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    // A 2x2 sprite whose bottom row is green and top row red, stretched over a 20-pixel square
    // that the transform doubles and moves to (40, 20).
    ImageData sprite{2, 2, {0, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}};
    glm::mat4 toScreen = glm::scale(glm::translate(glm::mat4(1.0f), {40, 20, 0}), {2, 2, 1});
    frame.ui.push_back(
        UiImage{.toScreen = toScreen, .min = {0, 0}, .max = {20, 20}, .texture = {{9, 1}, [sprite] {
                                                                                      return sprite;
                                                                                  }}});
    Render(frame, kSize);
    // Undoing the transform takes (45, 55) to (2.5, 17.5) in the 20-pixel square, near its top,
    // and (45, 25) to (2.5, 2.5), near its bottom. Both keep clear of the middle, where filtering
    // may mix the rows. The doubled square ends at x = 80, so 85 is outside.
    EXPECT_TRUE(Near(Pixel(45, 55), {255, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(Pixel(45, 25), {0, 255, 0, 255}, 8));
    EXPECT_TRUE(Near(Pixel(85, 50), Rgba(kBackground)));
}

TEST_F(RendererTest, UiTextInksOnlyInsideItsBoxAtItsAlignment) {
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    frame.ui.push_back(UiText{.min = {20, 20},
                              .max = {140, 100},
                              .text = "Hello",
                              .fontSize = 20,
                              .colour = {1, 1, 1, 1},
                              .align = {0.5f, 0.5f}});
    Render(frame, kSize);
    // The low tolerance also counts the faint edges of the letters, which makes the checks against
    // the box stricter.
    Ink ink = InkOf(10);
    ASSERT_GT(ink.count, 40);
    EXPECT_GE(ink.min.x, 20);
    EXPECT_LE(ink.max.x, 140);
    // Centred both ways, within a few pixels.
    EXPECT_NEAR((ink.min.x + ink.max.x) / 2, 80, 3);
    EXPECT_NEAR((ink.min.y + ink.max.y) / 2, 60, 4);
    EXPECT_NEAR(ink.max.y - ink.min.y, 15, 3); // cap height of 20-pixel text
}

TEST_F(RendererTest, WorldTextFacesTheCameraLookingDownItsForwardAxis) {
    FrameDrawList frame;
    CameraPass camera = LookAt({0, 0, 5}, {0, 0, 0});
    frame.cameras.push_back(camera);
    frame.texts.push_back(WorldText{.text = "L", .lineHeight = 2.0f, .colour = {1, 1, 1, 1}});
    Render(frame, kSize);
    // An L has its stem on the left and its foot at the bottom: the top right stays empty.
    Ink ink = InkOf(30);
    ASSERT_GT(ink.count, 50);
    glm::ivec2 mid = (ink.min + ink.max) / 2;
    int topRight = 0;
    // Scans the upper right quarter of the ink, starting 3 pixels past the middle so that soft
    // glyph edges near it do not count. A mirrored or upside-down L would put its stem or foot
    // here.
    for (int y = mid.y + 3; y <= ink.max.y; ++y) {
        for (int x = mid.x + 3; x <= ink.max.x; ++x) {
            topRight += Near(Pixel(x, y), Rgba(kBackground), 30) ? 0 : 1;
        }
    }
    EXPECT_EQ(topRight, 0);
    // One pixel in from the top left corner of the ink lies the stem. The wide tolerance allows
    // for smoothing at the glyph's edge.
    EXPECT_TRUE(Near(Pixel(ink.min.x + 1, ink.max.y - 1), {255, 255, 255, 255}, 60));
}

TEST_F(RendererTest, MeshWithAnIndexPastItsVerticesIsSkippedWithOneLine) {
    LogCapture log;
    ScopedQuietLog quiet;
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    MeshSource broken = [] {
        MeshData mesh = CubeMesh();
        // The cube has 24 vertices, four for each of its six faces, so valid indices end at 23.
        mesh.indices[4] = 999;
        return mesh;
    };
    frame.batches.push_back(MeshBatch{{42, 1}, broken, Surface{}, {glm::mat4(1.0f)}});
    Render(frame, kSize);
    // The second frame is the point of the test: a rejected mesh has to be remembered, or the
    // error would be logged again on each frame.
    Render(frame, kSize);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "past its 24 vertices"), 1);
    EXPECT_TRUE(Near(Pixel(80, 60), Rgba(kBackground)));
}

TEST_F(RendererTest, TextureWithTheWrongByteCountDrawsWhiteWithOneLine) {
    LogCapture log;
    ScopedQuietLog quiet;
    FrameDrawList frame;
    frame.cameras.push_back(LookAt({0, 0, 5}, {0, 0, 0}));
    frame.ui.push_back(UiImage{.min = {10, 10},
                               .max = {30, 30},
                               .colour = {1, 0, 1, 1},
                               .texture = {{5, 1}, [] {
                                               // A 4 x 4 image at four bytes per pixel needs 64
                                               // bytes and gets 3.
                                               return ImageData{4, 4, {1, 2, 3}};
                                           }}});
    Render(frame, kSize);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "texture of 4 x 4"), 1);
    EXPECT_TRUE(Near(Pixel(20, 20), {255, 0, 255, 255}));
}

} // namespace
} // namespace engine::window::testing
