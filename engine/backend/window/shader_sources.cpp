/*
 * Assembles the GLSL of the surface programs from shared pieces of text, and holds the depth and
 * quad programs as finished strings. A SurfaceShader's switches become #define lines of 0 or 1
 * ahead of a common vertex or fragment body, whose #if blocks keep or drop whole parts. Both
 * stages of a program must be built from the same switches, or the outputs of one no longer match
 * the inputs of the other.
 */
#include "engine/backend/window/shader_sources.h"

#include <string>

namespace engine::window::shaders {

namespace {

// Every program's first lines: the language version, and on OpenGL ES the precision that its
// fragment shaders have no default for.
#if SKYLINE_GLES
#define SKYLINE_GLSL_HEADER                                                                                  \
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
#else
// A macro and not a constant, because the constants below paste it in front of their raw strings
// as adjacent literals. It must end in a newline: a #define or a layout line follows directly, and
// would otherwise become part of the #version line.
#define SKYLINE_GLSL_HEADER "#version 330 core\n"
#endif

// What lights a point of a surface: the sky's and the ground's, and the share of the sun's.
const char* const kLightStruct = R"(
struct Light {
    vec3 ambient;
    float diffuse; // of the sun's colour, before shadows
    float facing;  // the cosine between the normal and the way to the sun
};
)";

// The light on a point of a surface, from its normal (two-sided: the side the camera sees is lit)
// and its world position, which only decides the side. On a flat face every point gets the same
// light, so meshes of flat faces have it worked out per vertex, and the rest per fragment.
const char* const kLighting = R"(
uniform vec3 u_toLight;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform int u_orthographic;
uniform vec3 u_cameraForward;

Light LightOn(vec3 normal, vec3 world) {
    vec3 n = normalize(normal);
    vec3 toCamera = u_orthographic == 1 ? -u_cameraForward : u_cameraPosition - world;
    if (dot(n, toCamera) < 0.0) {
        n = -n;
    }
    float facing = dot(n, u_toLight);
    // Soft shading: the light wraps a little past the terminator, so sides turned away are not a
    // flat black.
    float diffuse = clamp((facing + 0.2) / 1.2, 0.0, 1.0);
    return Light(mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5), diffuse, facing);
}
)";

// The model matrix takes attribute slots 3 to 6, one for each column. As an example of the
// normal's path, a model scaled by (1, 4, 1) has squaredScale (1, 16, 1), so the normal (0.6, 0.8,
// 0) becomes (0.6, 0.05, 0) and then (0.6, 0.2, 0): it leans away from the stretched axis, as the
// surface does. The result is not of unit length; LightOn normalises it.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;

uniform mat4 u_viewProjection;
#if VERTEX_LIT
// The same at every corner of a flat face: taken from one corner, not interpolated.
flat out vec3 v_ambient;
flat out float v_diffuse;
flat out float v_facing;
#else
out vec3 v_world;
out vec3 v_normal;
#endif
#if TEXTURED
out vec2 v_uv;
#endif
#if SHADOWED
uniform mat4 u_lightViewProjection;
out vec3 v_lightSpace; // the light's projection is orthographic: w is 1
#endif

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    // The inverse transpose keeps normals upright on boxes stretched unevenly (tall buildings). For
    // a rotation and scale without shear that is the matrix itself with each axis divided by its
    // squared scale, far cheaper than inverse() per vertex on a software renderer.
    mat3 linear = mat3(a_model);
    vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 normal = linear * (a_normal / squaredScale);
#if VERTEX_LIT
    Light light = LightOn(normal, world.xyz);
    v_ambient = light.ambient;
    v_diffuse = light.diffuse;
    v_facing = light.facing;
#else
    v_world = world.xyz;
    v_normal = normal;
#endif
#if TEXTURED
    v_uv = a_uv;
#endif
#if SHADOWED
    v_lightSpace = (u_lightViewProjection * world).xyz;
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Shadow takes away from the sun's share only, so ambient light and emission remain: with diffuse
// 0.5, strength 0.6 and Sunlit 0, the factor is 0.4 and diffuse ends at 0.2. The lookup still runs
// for facing between -0.2 and 0, where the wrapped light is above zero; the clamp then gives the
// full bias of 0.004. Halfway, at facing 0.5, the bias is 0.0024. Emission is added after the
// texture and so is not tinted by it.
const char* const kSurfaceFragment = R"(
#if VERTEX_LIT
flat in vec3 v_ambient;
flat in float v_diffuse;
flat in float v_facing;
#else
in vec3 v_world;
in vec3 v_normal;
#endif
#if TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#if SHADOWED
in vec3 v_lightSpace;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;
#endif

uniform vec4 u_colour;
uniform vec3 u_emission;
#if LIT
uniform vec3 u_lightColour;
#endif

out vec4 o_colour;

#if SHADOWED
// Share of the sun that reaches the fragment: one filtered lookup, a 2x2 blend of comparisons.
// The map's texels are finer than the frame's pixels, so its edges are still soft on screen; each
// further lookup cost a software renderer a sixth of the city's frame.
float Sunlit(float facing) {
    vec3 p = v_lightSpace * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) {
        return 1.0;
    }
    // The map's box is fitted to the casters, so a receiver that casts nothing (a ground) may lie
    // beyond its far side: it is behind every caster, and clamped to the far side it is shadowed
    // exactly where some caster was drawn. Surfaces at a grazing angle to the light need more bias
    // to keep from shadowing themselves.
    float depth = min(p.z, 1.0) - mix(0.004, 0.0008, clamp(facing, 0.0, 1.0));
    return texture(u_shadowMap, vec3(p.xy, depth));
}
#endif

void main() {
    vec4 base = u_colour;
#if TEXTURED
    base *= texture(u_texture, v_uv);
#endif
#if LIT
#if VERTEX_LIT
    Light light = Light(v_ambient, v_diffuse, v_facing);
#else
    Light light = LightOn(v_normal, v_world);
#endif
    float diffuse = light.diffuse;
#if SHADOWED
    if (diffuse > 0.0) { // no lookup where the sun does not reach anyway
        diffuse *= mix(1.0, Sunlit(light.facing), u_shadowStrength);
    }
#endif
    o_colour = vec4(base.rgb * (light.ambient + u_lightColour * diffuse) + u_emission, base.a);
#else
    o_colour = vec4(base.rgb + u_emission, base.a);
#endif
}
)";

// The order is fixed: version line, switches, the Light struct, LightOn, then the body that uses
// them. All four switches are written even when 0, since GLSL does not read an undefined name in
// #if as 0. Without lit, the shadowed and vertexLit flags count as off, just as in
// SurfaceShader::Index(), so shaders with equal indices get equal source. The struct goes into
// both stages of a lit program, because a vertex-lit fragment shader rebuilds a Light from its
// inputs.
std::string WithDefines(const SurfaceShader& shader, bool lightingHere, const char* body) {
    const bool vertexLit = shader.lit && shader.vertexLit;
    return std::string(SKYLINE_GLSL_HEADER "#define TEXTURED ") + (shader.textured ? "1" : "0") +
           "\n#define LIT " + (shader.lit ? "1" : "0") + "\n#define SHADOWED " +
           (shader.lit && shader.shadowed ? "1" : "0") + "\n#define VERTEX_LIT " + (vertexLit ? "1" : "0") +
           "\n" + (shader.lit ? kLightStruct : "") + (lightingHere ? kLighting : "") + body;
}

} // namespace

// Only a vertex-lit program calls LightOn here; otherwise the normal and world position are passed
// on.
std::string SurfaceVertexSource(const SurfaceShader& shader) {
    return WithDefines(shader, shader.lit && shader.vertexLit, kSurfaceVertex);
}
// The opposite condition to the vertex stage's, so a lit program has LightOn and its uniforms in
// exactly one stage, and an unlit one in neither.
std::string SurfaceFragmentSource(const SurfaceShader& shader) {
    return WithDefines(shader, shader.lit && !shader.vertexLit, kSurfaceFragment);
}

// Reads the position and model matrix from the same slots as kSurfaceVertex. Its
// u_lightViewProjection must hold the same matrix as the surface program's, or the depths compared
// in Sunlit belong to different spaces.
const char* const kDepthVertex = SKYLINE_GLSL_HEADER R"(layout(location = 0) in vec3 a_position;
layout(location = 3) in mat4 a_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * a_model * vec4(a_position, 1.0);
}
)";

// Empty because depth is written without any shader output. No texture is read, so transparent
// texels cast a shadow too.
const char* const kDepthFragment = SKYLINE_GLSL_HEADER R"(void main() {}
)";

// Slots 1 and 2 mean something else here than in kSurfaceVertex: texture coordinates and colour,
// not normal and texture coordinates.
const char* const kQuadVertex = SKYLINE_GLSL_HEADER R"(layout(location = 0) in vec3 a_position;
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

// The vertex colour tints the texture, alpha included; a white texture leaves the plain colour.
const char* const kQuadFragment = SKYLINE_GLSL_HEADER R"(in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() {
    o_colour = v_colour * texture(u_texture, v_uv);
}
)";

} // namespace engine::window::shaders
