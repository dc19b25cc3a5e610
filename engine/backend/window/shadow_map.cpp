/*
 * Fits an orthographic light view around a box of shadow casters and sets up a depth-only
 * framebuffer to draw them into. The box grows by points or by whole transformed boxes; Begin then
 * binds and clears the map and returns the matrix worked out from that box. Create has to succeed
 * before Begin, and both need a current GL context.
 */
#include "engine/backend/window/shadow_map.h"

#include "engine/core/log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine::window {

void Bounds::Add(const glm::vec3& point) {
    // The first point replaces the zero defaults; merging with them would pull the world origin
    // into every box.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// Expects an affine model, since w is dropped. Each column of the linear part is a local axis in
// world space, so summing their absolute values times the half sizes gives the world half extent.
// A box of half size 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
void Bounds::Add(const glm::vec3& localMin, const glm::vec3& localMax, const glm::mat4& model) {
    glm::vec3 centre = glm::vec3(model * glm::vec4((localMin + localMax) * 0.5f, 1.0f));
    glm::vec3 half = (localMax - localMin) * 0.5f;
    glm::mat3 linear(model);
    glm::vec3 extent{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        extent += glm::abs(linear[axis]) * half[axis];
    }
    Add(centre - extent);
    Add(centre + extent);
}

// GL ignores the name 0, so a map that was never created, or failed to be, deletes nothing here.
ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

bool ShadowMap::Create() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with comparison gives each lookup a 2x2 blend: softer edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of comparing the receiver's depth with the stored one: lit when it
    // is less or equal.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; GL 3.3 can
    // otherwise report the framebuffer incomplete.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        LogWarning("RENDER: no shadow map framebuffer; drawing without shadows");
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_texture);
        // Zeroed names make Valid() false and leave the destructor nothing to delete twice.
        _framebuffer = _texture = 0;
    }
    return complete;
}

glm::mat4 ShadowMap::LightViewProjection(const glm::vec3& lightDirection, const Bounds& scene) {
    glm::vec3 direction =
        glm::length(lightDirection) > 0.0f ? glm::normalize(lightDirection) : glm::vec3(0, -1, 0);
    glm::vec3 centre = (scene.min + scene.max) * 0.5f;
    // The floor keeps the box from collapsing when the scene is a single point: the margin below
    // is then still 0.0002.
    float radius = std::max(glm::length(scene.max - scene.min) * 0.5f, 0.01f);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light,
    // including the downward fallback, takes z as up.
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(centre - direction * radius * 2.0f, centre, up);
    // Tighten the box to the scene's corners as the light sees them.
    Bounds seen;
    // The bits of corner pick max or min per axis: 5 is binary 101, so max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p{corner & 1 ? scene.max.x : scene.min.x, corner & 2 ? scene.max.y : scene.min.y,
                    corner & 4 ? scene.max.z : scene.min.z};
        seen.Add(glm::vec3(view * glm::vec4(p, 1.0f)));
    }
    float margin = radius * 0.02f;
    // The view looks down negative z, so near and far are the negated z bounds, swapped: corners
    // from z -3 to -1 give near 1 and far 3, before the margin.
    glm::mat4 projection = glm::ortho(seen.min.x - margin, seen.max.x + margin, seen.min.y - margin,
                                      seen.max.y + margin, -seen.max.z - margin, -seen.min.z + margin);
    return projection * view;
}

glm::mat4 ShadowMap::Begin(const glm::vec3& lightDirection, const Bounds& scene) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys the scissor box and the depth mask, so both are reset before it. The
    // framebuffer, viewport and scissor state stay changed for the caller to set again after the
    // pass.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return LightViewProjection(lightDirection, scene);
}

} // namespace engine::window
