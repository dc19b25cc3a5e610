// The framebuffers a frame is drawn into: a multisampled one (up to 4x, where the driver offers it) and
// the single-sampled copy it resolves to, which screenshots read and the window is given. Drawing
// into our own buffers keeps screenshots identical between a real window and the offscreen driver.
#pragma once

#include "engine/backend/window/gl.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::window {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // The most samples a pixel gets (4 unless set; 0 or 1 draws without multisampling). Applies
    // from the next Resize that makes buffers.
    void SetMaxSamples(int samples) { _maxSamples = samples; }
    // (Re)creates the buffers when the size changes; false when the driver refuses them.
    bool Resize(glm::ivec2 size);
    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    [[nodiscard]] int Samples() const { return _samples; }

    void BindForDrawing() const;
    // The resolved frame into the bound window framebuffer, scaled to its size.
    void Present(glm::ivec2 windowSize) const;
    // RGBA rows from the bottom, as GL stores them; empty, with one error line, when there is not
    // memory enough to hold them.
    [[nodiscard]] std::vector<uint8_t> ReadPixels() const;

private:
    void Release();
    // Multisampled pixels into the single-sampled buffer, once per frame and only for those who
    // look at it (the window, a screenshot): a frame nobody reads is never resolved.
    void Resolve() const;

    glm::ivec2 _size{0};
    int _samples = 0;
    int _maxSamples = 4;
    GLuint _msFramebuffer = 0;
    GLuint _msColour = 0;
    GLuint _msDepth = 0;
    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    GLuint _depth = 0;
    mutable bool _drawnSinceResolve = false;
};

} // namespace engine::window
