// A hidden GL window and renderer shared by the tests of one suite (opening a context per test
// would dominate the run time), plus helpers to read the frame's pixels.
#pragma once

#include "engine/backend/window/gl_window.h"
#include "engine/backend/window/renderer.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine::window::testing {

class GlFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Draws one frame of the list at the size and keeps its pixels.
    void Render(const FrameDrawList& frame, glm::ivec2 size = {160, 120});
    [[nodiscard]] glm::ivec4 Pixel(int x, int y) const; // bottom-left origin, 0..255

    static std::unique_ptr<GlWindow> s_window;
    static std::unique_ptr<Renderer> s_renderer;
    std::vector<uint8_t> _pixels;
    glm::ivec2 _size{0};
};

// A unit cube centred on the origin with outward normals, counter-clockwise faces.
[[nodiscard]] MeshData CubeMesh();

// A colour in the 0..255 channels pixels are read back in.
[[nodiscard]] glm::ivec4 Rgba(const glm::vec4& colour);

// True when every channel is within the tolerance.
[[nodiscard]] bool Near(const glm::ivec4& a, const glm::ivec4& b, int tolerance = 2);

} // namespace engine::window::testing
