#include "engine/backend/window/shader_sources.h"

namespace engine::window::shaders {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;

uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_lightSpace;

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    // Inverse transpose keeps normals upright on boxes stretched unevenly (tall buildings).
    v_normal = transpose(inverse(mat3(a_model))) * a_normal;
    v_uv = a_uv;
    v_lightSpace = u_lightViewProjection * world;
    gl_Position = u_viewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_lightSpace;

uniform vec4 u_colour;
uniform vec3 u_emission;
uniform sampler2D u_texture;
uniform int u_unlit;
uniform int u_hasSun;
uniform vec3 u_toLight;
uniform vec3 u_lightColour;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform float u_shadowStrength;
uniform sampler2DShadow u_shadowMap;
uniform vec2 u_shadowTexel;
uniform vec3 u_cameraPosition;
uniform int u_orthographic;
uniform vec3 u_cameraForward;

out vec4 o_colour;

// Share of the sun that reaches the fragment: a 3x3 filtered lookup, each tap itself a 2x2 blend.
float Sunlit(float facing) {
    vec3 p = v_lightSpace.xyz / v_lightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    // Surfaces at a grazing angle to the light need more bias to keep from shadowing themselves.
    float bias = mix(0.004, 0.0008, clamp(facing, 0.0, 1.0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            lit += texture(u_shadowMap, vec3(p.xy + vec2(x, y) * u_shadowTexel, p.z - bias));
        }
    }
    return lit / 9.0;
}

void main() {
    vec4 base = u_colour * texture(u_texture, v_uv);
    if (u_unlit == 1) {
        o_colour = vec4(base.rgb + u_emission, base.a);
        return;
    }
    // Light the side the camera sees: winding-independent two-sided lighting.
    vec3 n = normalize(v_normal);
    vec3 toCamera = u_orthographic == 1 ? -u_cameraForward : u_cameraPosition - v_world;
    if (dot(n, toCamera) < 0.0) {
        n = -n;
    }
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient;
    if (u_hasSun == 1) {
        float facing = dot(n, u_toLight);
        // Soft shading: the light wraps a little past the terminator, so sides turned away are
        // not a flat black, and the shadow fades in over the same range.
        float diffuse = clamp((facing + 0.2) / 1.2, 0.0, 1.0);
        float shadow = u_shadowStrength > 0.0 ? mix(1.0, Sunlit(facing), u_shadowStrength) : 1.0;
        light += u_lightColour * diffuse * shadow;
    }
    o_colour = vec4(base.rgb * light + u_emission, base.a);
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 3) in mat4 a_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * a_model * vec4(a_position, 1.0);
}
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
)";

const char* const kQuadFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() {
    o_colour = v_colour * texture(u_texture, v_uv);
}
)";

} // namespace engine::window::shaders
