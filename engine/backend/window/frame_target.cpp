/*
 * Manages the offscreen buffers of a frame. Resize builds a single-sampled framebuffer and, if
 * more than one sample is allowed and the driver accepts it, a multisampled one beside it.
 * BindForDrawing picks the multisampled one when it exists and marks the frame as drawn; Present
 * and ReadPixels first call Resolve, which uses that mark to copy the samples down at most once
 * per binding. All of it needs a current GL context, the destructor included.
 */
#include "engine/backend/window/frame_target.h"

#include "engine/core/log.h"

#include <algorithm>
#include <new>
#include <string>

namespace engine::window {
namespace {

// Tests whichever framebuffer is bound at the moment, so call it right after attaching the
// buffers.
bool Complete(const char* which) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        LogError(std::string("RENDER: the ") + which + " framebuffer is incomplete (status " +
                 std::to_string(status) + ")");
        return false;
    }
    return true;
}

} // namespace

FrameTarget::~FrameTarget() { Release(); }

// Also fits a half-built target, since GL ignores the name 0 when deleting. Zeroing the names and
// the size makes a second call harmless and the next Resize build anew.
void FrameTarget::Release() {
    GLuint framebuffers[] = {_msFramebuffer, _framebuffer};
    GLuint renderbuffers[] = {_msColour, _msDepth, _colour, _depth};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(4, renderbuffers);
    _msFramebuffer = _msColour = _msDepth = _framebuffer = _colour = _depth = 0;
    _size = glm::ivec2(0);
    _drawnSinceResolve = false;
}

bool FrameTarget::Resize(glm::ivec2 size) {
    // A minimised window or hidden canvas may report 0, which would give no usable buffers; 1x1
    // keeps the target complete.
    size = glm::max(size, glm::ivec2(1));
    if (size == _size && _framebuffer != 0) {
        return true;
    }
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The smaller of the two limits wins: a wish for 4 on a driver offering 8 gives 4. A result of
    // 0 or 1 skips the multisampled buffers below.
    _samples = std::min(_maxSamples, static_cast<int>(maxSamples));

    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colour);
    glGenRenderbuffers(1, &_depth);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colour);
    // Colour format and size must stay the same as in the multisampled buffer below, because a
    // multisample resolve needs matching formats and equal rectangles.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (!Complete("frame")) {
        Release();
        return false;
    }
    if (_samples > 1) {
        glGenFramebuffers(1, &_msFramebuffer);
        glGenRenderbuffers(1, &_msColour);
        glGenRenderbuffers(1, &_msDepth);
        glBindFramebuffer(GL_FRAMEBUFFER, _msFramebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _msColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColour);
        glBindRenderbuffer(GL_RENDERBUFFER, _msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Without multisampling the frame is drawn straight into the single-sampled buffer.
            LogWarning("RENDER: no multisampled framebuffer; drawing without antialiasing");
            GLuint renderbuffers[] = {_msColour, _msDepth};
            glDeleteFramebuffers(1, &_msFramebuffer);
            glDeleteRenderbuffers(2, renderbuffers);
            _msFramebuffer = _msColour = _msDepth = 0;
            _samples = 0;
        }
    } else {
        _samples = 0;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _size = size;
    return true;
}

// Call it before drawing each frame, and again after Present or ReadPixels: they can leave another
// framebuffer bound, and without the mark set here later drawing would not be resolved.
void FrameTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _msFramebuffer != 0 ? _msFramebuffer : _framebuffer);
    _drawnSinceResolve = true;
}

void FrameTarget::Resolve() const {
    if (_msFramebuffer == 0 || !_drawnSinceResolve) {
        return;
    }
    _drawnSinceResolve = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    // Source and destination rectangles are equal because a multisampled blit cannot scale;
    // Present does any scaling in a second blit. Only colour is copied, so the single-sampled
    // depth buffer does not get the scene's depth.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Present(glm::ivec2 windowSize) const {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the scaling, as when a
    // 1280x720 frame goes to a 1920x1080 window.
    GLenum filter = windowSize == _size ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> FrameTarget::ReadPixels() const {
    std::vector<uint8_t> pixels;
    try {
        // Four bytes per pixel, so 1920x1080 takes 8,294,400 bytes. Widening to size_t before
        // multiplying avoids int overflow, and allocating first means a failure returns before any
        // GL state is touched.
        pixels.resize(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * 4);
    } catch (const std::bad_alloc&) {
        LogError("RENDER: not enough memory to read back a frame of " + std::to_string(_size.x) + " x " +
                 std::to_string(_size.y) + " pixels");
        return {};
    }
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Rows are packed without gaps, to match the buffer size computed above whatever alignment was
    // set before. The setting stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

} // namespace engine::window
