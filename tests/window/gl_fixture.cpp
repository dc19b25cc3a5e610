/*
 * Opens one small GL window and renderer for a whole suite, then turns each draw list into bytes
 * that tests look up by pixel. Render has to run before Pixel, which indexes the bytes and frame
 * size Render stored.
 */
#include "gl_fixture.h"

#include "engine/backend/window/scene_draw.h"
#include "engine/render/mesh_shapes.h"

#include <cstdlib>

namespace engine::window::testing {

std::unique_ptr<GlWindow> GlFixture::s_window;
std::unique_ptr<Renderer> GlFixture::s_renderer;

void GlFixture::SetUpTestSuite() {
    WindowOptions options;
    options.width = 160;
    options.height = 120;
    s_window = GlWindow::Open(options);
    if (s_window) {
        s_renderer = std::make_unique<Renderer>();
        if (!s_renderer->Create(s_window->DrawableSize())) {
            // A renderer that failed to start becomes null, so SetUp can report it apart from a
            // missing window.
            s_renderer.reset();
        }
    }
}

void GlFixture::TearDownTestSuite() {
    s_renderer.reset();
    s_window.reset();
}

void GlFixture::SetUp() {
    ASSERT_NE(s_window, nullptr) << "no GL window (is SDL_VIDEODRIVER=offscreen set?)";
    ASSERT_NE(s_renderer, nullptr) << "the renderer did not start";
}

void GlFixture::Render(const FrameDrawList& frame, glm::ivec2 size) {
    s_renderer->BeginFrame(size);
    s_renderer->Draw(frame);
    s_renderer->EndFrame();
    _pixels = s_renderer->ReadPixels();
    _size = s_renderer->FrameSize();
}

glm::ivec4 GlFixture::Pixel(int x, int y) const {
    // Four bytes per pixel, bottom row first: at width 160, Pixel(2, 1) starts at byte (160 + 2) *
    // 4 = 648.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_size.x) + static_cast<size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

glm::ivec4 Rgba(const glm::vec4& colour) { return glm::ivec4(glm::round(colour * 255.0f)); }

bool Near(const glm::ivec4& a, const glm::ivec4& b, int tolerance) {
    glm::ivec4 d = glm::abs(a - b);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance && d.w <= tolerance;
}

MeshData CubeMesh() { return MeshDataOf(*meshes::Box(glm::vec3(1.0f))); }

} // namespace engine::window::testing
