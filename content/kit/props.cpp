// Cars, trees and decorations of the city kit: small models made once, shared by every copy.
#include "content/city_kit.h"

#include "content/kit/kit_cache.h"
#include "content/kit/model.h"
#include "content/kit/parts.h"
#include "engine/services/resources.h"
#include "game/scenery/path_following.h"

#include <glm/gtc/matrix_transform.hpp>

namespace skyline::content {

// The number is the kind's place in RegisterProps (0 sedan, 1 van, 2 bus), so CarTemplatePath(2)
// gives "Prefabs/Car/2". Registering through these functions keeps both sides on the same path.
std::string CarTemplatePath(int kind) { return "Prefabs/Car/" + std::to_string(kind); }
std::string TreeTemplatePath(int kind) { return "Prefabs/Tree/" + std::to_string(kind); }
std::string FlyerTemplatePath(int kind) { return "Prefabs/Flyer/" + std::to_string(kind); }

namespace {

// The name is the key the material is shared under, so keep one colour to a name: "carGlass" is
// asked for with the same hex by each vehicle.
MaterialPtr Paint(const char* name, const char* hex) {
    return SharedMaterial(std::string("kit/") + name, Hex(hex));
}
MaterialPtr Glow(const char* name, const char* hex) {
    return SharedMaterial(std::string("kit/") + name, Look{.colour = Hex(hex), .emission = Hex(hex) * 0.8f});
}

// front and back are the z of the two axles. The centres sit at y 0.045, half the 0.09 diameter,
// so the tyres just touch the ground at y 0.
void Wheels(Model& m, float halfWidth, float front, float back) {
    const auto tyre = Paint("tyre", "2B2B2E");
    auto mesh = SharedMesh("kit/wheel", [] { return engine::meshes::Cylinder(0.5f, 1.0f, 10); });
    for (float x : {-halfWidth, halfWidth}) {
        for (float z : {front, back}) {
            glm::mat4 at = glm::translate(glm::mat4(1.0f), {x, 0.045f, z});
            // The cylinder stands along y; a quarter turn about z lays its axle across the car.
            // The scale is applied before the turn, so its middle value, 0.04, ends up as the
            // tyre's width.
            at = glm::rotate(at, glm::radians(90.0f), {0, 0, 1});
            m.Add(mesh, glm::scale(at, {0.09f, 0.04f, 0.09f}), tyre);
        }
    }
}

// front and back are the z of the body's end faces. The lamps are centred there and 0.01 deep, so
// about half of each shows outside the body.
void Lights(Model& m, float halfWidth, float front, float back, float y) {
    for (float x : {-halfWidth * 0.6f, halfWidth * 0.6f}) {
        m.Box(Glow("headlight", "FFF4C8"), {x, y, front}, {0.04f, 0.025f, 0.01f});
        m.Box(Glow("taillight", "E8402F"), {x, y, back}, {0.04f, 0.02f, 0.01f});
    }
}

Model Sedan() {
    Model m("Sedan");
    m.BevelBox(Paint("carRed", "D4483B"), {0, 0.09f, 0}, {0.2f, 0.08f, 0.4f}, 0.02f);
    // The cabin's underside, at 0.12, is sunk 0.01 into the body, whose top is at 0.13, so no gap
    // shows between them.
    m.BevelBox(Paint("carGlass", "2D3F55"), {0, 0.155f, -0.02f}, {0.17f, 0.07f, 0.2f}, 0.02f);
    Wheels(m, 0.1f, 0.12f, -0.12f);
    Lights(m, 0.1f, 0.2f, -0.2f, 0.1f);
    return m;
}

Model Van() {
    Model m("Van");
    m.BevelBox(Paint("vanWhite", "EEF0F2"), {0, 0.14f, -0.03f}, {0.22f, 0.19f, 0.36f}, 0.02f);
    m.BevelBox(Paint("vanBlue", "2F6DB5"), {0, 0.09f, 0.17f}, {0.22f, 0.1f, 0.1f}, 0.02f);
    m.Box(Paint("carGlass", "2D3F55"), {0, 0.19f, 0.149f}, {0.18f, 0.07f, 0.01f});
    // Slightly wider than the body (0.226 against 0.22), so the stripe stands 0.003 out of each
    // side instead of sharing its plane and flickering.
    m.Box(Paint("vanBlue", "2F6DB5"), {0, 0.14f, -0.03f}, {0.226f, 0.04f, 0.3f});
    Wheels(m, 0.11f, 0.13f, -0.14f);
    Lights(m, 0.11f, 0.221f, -0.211f, 0.1f);
    return m;
}

Model Bus() {
    Model m("Bus");
    m.BevelBox(Paint("busYellow", "F2B632"), {0, 0.15f, 0}, {0.24f, 0.2f, 0.62f}, 0.025f);
    m.Box(Paint("carGlass", "2D3F55"), {0, 0.19f, 0}, {0.246f, 0.07f, 0.56f});
    m.Box(Paint("busStripe", "2E2E33"), {0, 0.245f, 0}, {0.2f, 0.01f, 0.5f});
    Wheels(m, 0.12f, 0.2f, -0.2f);
    Lights(m, 0.12f, 0.311f, -0.311f, 0.09f);
    return m;
}

// kind indexes the three colours directly, so it must be 0, 1 or 2.
MaterialPtr Leaf(int kind) {
    static const char* hexes[] = {"5E9C3F", "2F6B45", "8DB33A"};
    return SharedMaterial("kit/leaf" + std::to_string(kind), Hex(hexes[kind]));
}

// Any kind other than 0 and 1 comes out as a poplar, so a new shape needs its own branch here and
// its own colour in Leaf.
Model Tree(int kind) {
    Model m("Tree" + std::to_string(kind));
    const auto trunk = Paint("trunk", "6B4A32");
    if (kind == 0) { // round
        m.Cylinder(trunk, {0, 0.12f, 0}, 0.03f, 0.24f, 6);
        m.Sphere(Leaf(0), {0, 0.34f, 0}, glm::vec3(0.17f, 0.16f, 0.17f));
        m.Sphere(Leaf(0), {0.07f, 0.45f, 0.03f}, glm::vec3(0.11f));
    } else if (kind == 1) { // pine
        m.Cylinder(trunk, {0, 0.06f, 0}, 0.03f, 0.12f, 6);
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            // Each tier is 0.13 higher and 0.04 narrower than the last: centres at 0.2, 0.33 and
            // 0.46, radii 0.17, 0.13 and 0.09. At 0.22 tall they overlap by 0.09, which closes the
            // crown.
            m.Cone(Leaf(1), {0, 0.2f + f * 0.13f, 0}, 0.17f - f * 0.04f, 0.22f, 7);
        }
    } else { // poplar
        m.Cylinder(trunk, {0, 0.08f, 0}, 0.025f, 0.16f, 6);
        m.Sphere(Leaf(2), {0, 0.4f, 0}, glm::vec3(0.1f, 0.3f, 0.1f));
    }
    return m;
}

Model Crane() {
    Model m("Crane");
    const auto yellow = Paint("craneYellow", "F2B632");
    const auto dark = Paint("craneDark", "3A3A40");
    // The height of the four corner posts; the cab, jib and hook are placed from it, so changing
    // it moves the whole top along.
    const float mast = 3.3f;
    m.Box(dark, {0, 0.05f, 0}, {0.4f, 0.1f, 0.4f});
    for (float x : {-0.07f, 0.07f}) {
        for (float z : {-0.07f, 0.07f}) {
            m.Box(yellow, {x, mast / 2, z}, {0.025f, mast, 0.025f});
        }
    }
    // Rungs start at 0.2 and the last pair begins at 3.2. Those on the +z side sit 0.12 higher,
    // about half a step, so the two sides alternate.
    for (float y = 0.2f; y < mast; y += 0.25f) { // lattice rungs
        m.Box(yellow, {0, y, -0.07f}, {0.16f, 0.02f, 0.02f});
        m.Box(yellow, {0, y + 0.12f, 0.07f}, {0.16f, 0.02f, 0.02f});
    }
    m.BevelBox(Paint("craneCab", "E8E4DA"), {0.0f, mast + 0.08f, 0.12f}, {0.16f, 0.14f, 0.14f}, 0.02f);
    m.Box(yellow, {0.75f, mast + 0.2f, 0}, {2.1f, 0.07f, 0.09f}); // jib
    m.Box(yellow, {0, mast + 0.45f, 0}, {0.05f, 0.5f, 0.05f});
    m.Box(dark, {-0.45f, mast + 0.1f, 0}, {0.22f, 0.16f, 0.16f}); // counterweight
    // Runs from 2.4 up to 3.5, the middle of the jib, so its top end is hidden there; its lower
    // end just enters the hook block.
    m.Box(dark, {1.4f, mast - 0.35f, 0}, {0.01f, 1.1f, 0.01f});   // cable
    m.Box(dark, {1.4f, mast - 0.92f, 0}, {0.07f, 0.05f, 0.07f});  // hook block
    return m;
}

Model Fence() {
    Model m("Fence");
    const auto post = Paint("fencePost", "8A8F96");
    const auto orange = Paint("fenceOrange", "F08A24");
    const auto white = Paint("fenceWhite", "F4F1E8");
    for (int i = 0; i <= 4; ++i) {
        m.Box(post, {-0.6f + static_cast<float>(i) * 0.3f, 0.14f, 0}, {0.03f, 0.28f, 0.03f});
    }
    // Eight boards of 0.15 fill the 1.2 between the outer posts edge to edge, from -0.6 to 0.6.
    // The lower row swaps the colours, which makes a chequered pattern.
    for (int i = 0; i < 8; ++i) {
        m.Box(i % 2 ? white : orange, {-0.525f + static_cast<float>(i) * 0.15f, 0.2f, 0},
              {0.15f, 0.06f, 0.02f});
        m.Box(i % 2 ? orange : white, {-0.525f + static_cast<float>(i) * 0.15f, 0.1f, 0},
              {0.15f, 0.06f, 0.02f});
    }
    return m;
}

Model Fountain() {
    Model m("Fountain");
    const auto stone = Paint("fountainStone", "D8D2C4");
    const auto water =
        SharedMaterial("kit/water", Look{.colour = Hex("7CC6E8"), .emission = Hex("10303A"), .alpha = 0.8f});
    m.Cylinder(stone, {0, 0.06f, 0}, 0.42f, 0.12f, 16);
    // The basin is a solid cylinder with its top at 0.12, so the water is a thin disc whose
    // surface, at 0.125, lies just above the stone and leaves a rim 0.05 wide.
    m.Cylinder(water, {0, 0.11f, 0}, 0.37f, 0.03f, 16);
    m.Cylinder(stone, {0, 0.26f, 0}, 0.05f, 0.3f, 8);
    m.Cylinder(stone, {0, 0.41f, 0}, 0.16f, 0.04f, 12);
    m.Cone(water, {0, 0.52f, 0}, 0.08f, 0.18f, 8);
    return m;
}

Model Flags() {
    Model m("Flags");
    const auto pole = Paint("flagPole", "D9DCE0");
    const char* colours[] = {"D4483B", "F2B632", "2F6DB5"};
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 0.3f;
        m.Cylinder(pole, {x, 0.45f, 0}, 0.012f, 0.9f, 6);
        // The cloth starts at the pole's axis and reaches 0.2 to +x, 0.1 short of the next pole.
        // The hex doubles as the material's name, so the yellow here and in Balloons has one key.
        m.Box(Paint(colours[i], colours[i]), {x + 0.1f, 0.8f, 0}, {0.2f, 0.13f, 0.01f});
    }
    return m;
}

Model Balloons() {
    Model m("Balloons");
    const auto string = Paint("balloonString", "E8E4DA");
    const char* colours[] = {"E85A71", "F2B632", "4FB3D9", "8BC34A", "B57EDC"};
    // Balloon centres, measured from the weight at the origin where the strings meet. The loop
    // below takes one colour per spot, so both arrays must keep the same count.
    const glm::vec3 spots[] = {{0, 1.0f, 0},
                               {0.12f, 0.92f, 0.05f},
                               {-0.1f, 0.9f, 0.08f},
                               {0.05f, 0.85f, -0.12f},
                               {-0.08f, 1.08f, -0.06f}};
    m.Box(Paint("balloonWeight", "5B5F66"), {0, 0.03f, 0}, {0.08f, 0.06f, 0.08f});
    for (int i = 0; i < 5; ++i) {
        m.Sphere(Paint(colours[i], colours[i]), spots[i], glm::vec3(0.085f, 0.1f, 0.085f));
        const glm::vec3 mid = spots[i] * 0.5f;
        glm::mat4 at = glm::translate(glm::mat4(1.0f), mid);
        const glm::vec3 dir = glm::normalize(spots[i]);
        const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), dir);
        // Turns the upright string towards its balloon: the angle from straight up is the arc
        // cosine of dir.y. The first balloon hangs directly overhead, where the cross product is
        // zero and normalising it would give NaN; no turn is needed there.
        if (glm::length(axis) > 1e-4f) {
            at = glm::rotate(at, std::acos(dir.y), glm::normalize(axis));
        }
        m.Add(SharedMesh("kit/box", [] { return engine::meshes::Box(glm::vec3(1.0f)); }),
              glm::scale(at, {0.006f, glm::length(spots[i]) - 0.1f, 0.006f}), string);
    }
    return m;
}

// Returns the root so that a caller can go on to add components to it, as RegisterCar does.
engine::GameObject* Register(engine::Scene& store, const std::string& path, const Model& model) {
    engine::GameObject* root = model.Build(store);
    engine::Resources::Register(path, *root);
    return root;
}

// How a car drives the ring: at a town's pace, the heavier bus turning more slowly; its length (nose
// to tail, as its model is drawn) is the gap it keeps behind the car ahead.
struct Driving {
    float speed = 1.0f;
    float mass = 5.0f;
    // Along z, so it must follow the model when that is redrawn: the bus's body is 0.62 long and
    // so is its entry in RegisterProps.
    float length = 0.4f;
};

void RegisterCar(engine::Scene& store, int kind, const Model& model, const Driving& driving) {
    auto* driver = Register(store, CarTemplatePath(kind), model)->AddComponent<PathFollowing>();
    driver->speed = driving.speed;
    driver->mass = driving.mass;
    driver->length = driving.length;
}

} // namespace

void RegisterProps(engine::Scene& store) {
    RegisterCar(store, 0, Sedan(), {.speed = 1.6f, .mass = 4.0f, .length = 0.40f});
    RegisterCar(store, 1, Van(), {.speed = 1.4f, .mass = 5.0f, .length = 0.44f});
    RegisterCar(store, 2, Bus(), {.speed = 1.1f, .mass = 7.0f, .length = 0.62f});
    // Tree and Leaf cover kinds 0 to 2; a higher kTreeKinds would register further poplars under
    // their own paths.
    for (int kind = 0; kind < kTreeKinds; ++kind) {
        Register(store, TreeTemplatePath(kind), Tree(kind));
    }
    Register(store, kCranePath, Crane());
    Register(store, kFencePath, Fence());
    Register(store, kFountainPath, Fountain());
    Register(store, kFlagsPath, Flags());
    Register(store, kBalloonsPath, Balloons());
}

} // namespace skyline::content
