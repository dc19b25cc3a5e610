#include "content/templates/board_pieces.h"

#include "content/kit/kit_cache.h"
#include "content/kit/model.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/text_mesh.h"
#include "engine/services/resources.h"
#include "game/board/building.h"
#include "game/board/info_board.h"
#include "game/board/note_markers.h"
#include "game/board/slot.h"

#include <algorithm>
#include <cmath>

namespace skyline::content {
namespace {

constexpr float kBevel = 0.05f;
constexpr float kSignOffset = 0.8f; // from the slot's centre to the sign's face, on the -z side

std::shared_ptr<engine::Mesh> BlockMesh(int height) {
    return SharedMesh("board/block/" + std::to_string(height), [height] {
        return engine::meshes::BevelledBox({kFootprint, BlockHeight(height), kFootprint}, kBevel);
    });
}

engine::GameObject* Child(engine::Scene& store, engine::GameObject* parent, const std::string& name,
                          glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject* child = store.CreateGameObject(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(position);
    return child;
}

// Bars along the block's top edges (and its upright ones when `uprights`), just outside its faces.
void EdgeFrame(Model& m, const MaterialPtr& material, float top, float thickness, bool uprights) {
    const float half = kFootprint / 2 + thickness / 2 - 0.02f;
    const float length = kFootprint + thickness - 0.04f;
    for (float s : {-1.0f, 1.0f}) {
        m.Box(material, {0, top - thickness / 2 + 0.01f, s * half}, {length, thickness, thickness});
        m.Box(material, {s * half, top - thickness / 2 + 0.01f, 0}, {thickness, thickness, length});
        if (uprights) {
            m.Box(material, {0, thickness / 2, s * half}, {length, thickness, thickness});
            m.Box(material, {s * half, thickness / 2, 0}, {thickness, thickness, length});
            for (float t : {-1.0f, 1.0f}) {
                m.Box(material, {s * half, top / 2, t * half}, {thickness, top, thickness});
            }
        }
    }
}

// A downward arrow floating over the piece while its slot is selected.
engine::GameObject* MakeArrow(engine::Scene& store, engine::GameObject* piece, float top) {
    Model arrow("Arrow");
    const auto gold = SharedMaterial("board/arrow", Look{.colour = Hex("FFC93C"), .emission = Hex("5A4000")});
    arrow.Cone(gold, {0, 0.15f, 0}, 0.24f, -0.3f, 4);
    arrow.Box(gold, {0, 0.42f, 0}, {0.13f, 0.26f, 0.13f});
    engine::GameObject* object = arrow.Build(store, piece->GetTransform());
    object->GetTransform()->SetLocalPosition({0, top + 0.12f, 0});
    object->SetActive(false);
    return object;
}

// The pencil notes of the empty piece: a small white plate per height, rimmed in its block's
// colour, with the number in ink, lying flat on the tile so it reads from the default view and
// from straight above. Laid out like a keypad seen from the default view: 1 2 3 on the far side,
// 4 5 6 in front.
void MakeNoteMarkers(engine::Scene& store, engine::GameObject* piece) {
    auto* markers = piece->AddComponent<NoteMarkers>();
    engine::GameObject* holder = Child(store, piece, "Notes");
    const auto rim = SharedMesh("board/noteRim", [] { return engine::meshes::Cylinder(0.135f, 0.02f, 24); });
    const auto face =
        SharedMesh("board/noteFace", [] { return engine::meshes::Cylinder(0.105f, 0.02f, 24); });
    const auto paper =
        SharedMaterial("board/noteFace", Look{.colour = Hex("FFFDF6"), .emission = Hex("303030")});
    const std::vector<std::shared_ptr<engine::Material>> colours = BlockMaterials(*FindTheme("Classic"));
    for (int h = 1; h <= kTallestBlock; ++h) {
        const bool far = h <= 3;
        const float x = 0.28f * static_cast<float>((h - 1) % 3 - 1);
        engine::GameObject* marker =
            Child(store, holder, "Note" + std::to_string(h), {x, 0.045f, far ? 0.16f : -0.16f});
        markers->_plates.emplace_back(
            marker->AddComponent<engine::MeshRenderer>(rim, colours[static_cast<size_t>(h - 1)]));
        Child(store, marker, "Face", {0.0f, 0.006f, 0.0f})->AddComponent<engine::MeshRenderer>(face, paper);
        engine::GameObject* number = Child(store, marker, "Number", {0.0f, 0.02f, 0.0f});
        number->GetTransform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // face up, reading towards +z
        auto* text = number->AddComponent<engine::TextMesh>();
        text->SetCharacterSize(0.26f);
        text->SetColor(glm::vec4(Hex("29303D"), 1.0f));
        text->SetText(std::to_string(h));
        marker->SetActive(false);
        markers->_markers.emplace_back(marker);
    }
}

engine::GameObject* MakeHintMarker(engine::Scene& store) {
    Model pad("HintMarker");
    const auto glow = SharedMaterial("board/hint", Look{.colour = Hex("7CF29A"), .emission = Hex("1E6A34"), .alpha = 0.8f});
    pad.BevelBox(glow, {0, 0.03f, 0}, {kFootprint + 0.06f, 0.04f, kFootprint + 0.06f}, 0.02f);
    engine::GameObject* root = pad.Build(store);
    // High enough to clear the tallest block; turned to the default view like the signs.
    engine::GameObject* number = Child(store, root, "Height", {0, BlockHeight(kTallestBlock) + 0.5f, 0});
    number->GetTransform()->SetLocalEulerAngles({50.0f, 30.0f, 0.0f});
    auto* text = number->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.7f);
    text->SetColor(glm::vec4(0.49f, 0.95f, 0.6f, 1.0f));
    root->SetActive(false);
    return root;
}

} // namespace

std::string PieceTemplatePath(int height) { return "Prefabs/Board/Building" + std::to_string(height); }
std::string InfoBoardTemplatePath(const Theme& theme) { return "Prefabs/Board/InfoBoards/" + theme.token; }
std::string FoundationTemplatePath(int boardSize) {
    return "Prefabs/Board/Foundation/" + std::to_string(boardSize);
}

float BoardFieldOfView(int boardSize) {
    // The board and its signs, turned by the yaw, fill a portrait screen of 540 x 1170 across, with
    // a little of the street showing; the vertical angle follows from the aspect. Past 5 x 5 the
    // board's turned corners come near enough the camera for perspective to widen them beyond the
    // linear width: a 6 x 6's outer signs left the screen without the extra.
    const float beyondFive = static_cast<float>(std::max(boardSize - 5, 0));
    const float width = (static_cast<float>(boardSize) + 1.4f) * 1.2f + 0.8f * beyondFive;
    const float aspect = 540.0f / 1170.0f;
    const float halfHorizontal = std::atan(width / 2.0f / kBoardCameraDistance);
    return glm::degrees(2.0f * std::atan(std::tan(halfHorizontal) / aspect));
}

std::vector<std::shared_ptr<engine::Material>> BlockMaterials(const Theme& theme) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int h = 1; h <= kTallestBlock; ++h) {
        const glm::vec3 colour = theme.blocks[static_cast<size_t>(h - 1)];
        // Night's blocks glow faintly at their lit edges' tone, so they read against the dark ground.
        const glm::vec3 glow = theme.night ? glm::mix(colour, theme.edge, 0.3f) * 0.25f : glm::vec3(0.0f);
        auto material = SharedMaterial(theme.token + "/block/" + std::to_string(h),
                                       Look{.colour = colour, .emission = glow});
        materials.push_back(material);
    }
    return materials;
}

engine::GameObject* MakePieceTemplate(engine::Scene& store, int height) {
    engine::GameObject* root = store.CreateGameObject("Building" + std::to_string(height));
    root->SetTag(Building::Tag);
    auto* building = root->AddComponent<Building>();
    building->HeightLevel = height;
    building->PoolType = static_cast<skyline::PoolType>(height);
    if (height == 0) {
        // The empty piece: a low, pale tile that still catches taps on the whole cell.
        root->AddComponent<engine::BoxCollider>(glm::vec3(0, 0.15f, 0), glm::vec3(0.92f, 0.3f, 0.92f));
        engine::GameObject* tile = Child(store, root, "Tile", {0, 0.015f, 0});
        tile->AddComponent<engine::MeshRenderer>(
            SharedMesh("board/emptyTile",
                       [] {
                           return engine::meshes::BevelledBox({kFootprint, 0.03f, kFootprint}, 0.01f);
                       }),
            SharedMaterial("board/emptyTile", Look{.colour = Hex("FFFFFF"), .alpha = 0.35f}));
        building->_arrowObj = MakeArrow(store, root, 0.1f);
        MakeNoteMarkers(store, root);
        return root;
    }
    const float top = BlockHeight(height);
    root->AddComponent<engine::BoxCollider>(glm::vec3(0, top / 2, 0), glm::vec3(0.92f, top, 0.92f));
    // The block itself stays shown in both states, so a warned block still shows its height's colour.
    engine::GameObject* block = Child(store, root, "Block", {0, top / 2, 0});
    building->_ms = block->AddComponent<engine::MeshRenderer>(
        BlockMesh(height), BlockMaterials(*FindTheme("Classic"))[static_cast<size_t>(height - 1)]);

    // Normal: a warm rim round the top face, which catches the eye at night as a lit edge.
    engine::GameObject* normal = Child(store, root, "Normal");
    Model rim("Rim");
    EdgeFrame(rim, SharedMaterial("board/rim", Look{.colour = Hex("FFE7B0"), .emission = Hex("3A2F18")}), top,
              0.03f, false);
    rim.BuildInto(*normal);
    building->_normalModel = normal;

    // Warned: every edge of the block in warning red and a badge with a "!" over it, so a clash
    // shows from any side without hiding the height.
    engine::GameObject* warn = Child(store, root, "Warn");
    Model mark("Mark");
    const auto red = SharedMaterial("board/warn", Look{.colour = Hex("FF2E4D"), .emission = Hex("7A0A1A")});
    const auto white =
        SharedMaterial("board/warnMark", Look{.colour = Hex("FFFFFF"), .emission = Hex("606060")});
    EdgeFrame(mark, red, top, 0.06f, true);
    const float badge = 0.3f, y = top + 0.34f;
    mark.BevelBox(red, {0, y, 0}, glm::vec3(badge), 0.04f);
    for (glm::vec3 side :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        const glm::vec3 face = glm::vec3(0, y, 0) + side * (badge / 2 + 0.004f);
        const glm::vec3 thin =
            glm::abs(side) * 0.01f + glm::vec3(side.z != 0 ? 0.06f : 0, 0, side.x != 0 ? 0.06f : 0);
        mark.Box(white, face + glm::vec3(0, 0.035f, 0), thin + glm::vec3(0, 0.14f, 0));
        mark.Box(white, face + glm::vec3(0, -0.09f, 0), thin + glm::vec3(0, 0.055f, 0));
    }
    mark.BuildInto(*warn);
    warn->SetActive(false);
    building->_warnModel = warn;

    building->_arrowObj = MakeArrow(store, root, top + 0.35f);
    return root;
}

engine::GameObject* MakeSlotTemplate(engine::Scene& store) {
    engine::GameObject* root = store.CreateGameObject("Slot");
    root->AddComponent<Slot>();
    engine::GameObject* pad = Child(store, root, "Pad", {0, -0.005f, 0});
    pad->AddComponent<engine::MeshRenderer>(
        SharedMesh("board/pad",
                   [] {
                       return engine::meshes::BevelledBox({0.96f, 0.02f, 0.96f}, 0.008f);
                   }),
        SharedMaterial("board/pad", Hex("B9B1A0")));
    return root;
}

// The sign's inner plate is its own renderer, so a lit sign can swap its material alone; the mark
// in the plate's upper corner repeats the light as a tick or a cross for colour-blind players.
engine::GameObject* MakeInfoBoardTemplate(engine::Scene& store, const Theme& theme) {
    engine::GameObject* root = store.CreateGameObject("InfoBoard");
    auto* sign = root->AddComponent<InfoBoard>();
    Model post("Post");
    const auto dark = SharedMaterial("board/signPlate", Hex("22304A"));
    const auto rim = SharedMaterial("board/signRim", Hex("F4EBDD"));
    post.Cylinder(rim, {0, 0.15f, -kSignOffset + 0.06f}, 0.025f, 0.3f, 6);
    post.Build(store, root->GetTransform());

    // Turned like the camera, so the number reads upright from every side, from the top view and
    // however the board is turned; facing outwards, the far side's signs showed their backs.
    engine::GameObject* face = Child(store, root, "Face", {0, 0.4f, -kSignOffset});
    face->AddComponent<engine::Billboard>();
    face->GetTransform()->SetLocalScale(glm::vec3(1.2f)); // the number stays large at phone size
    Model plate("Plate");
    plate.BevelBox(rim, {0, 0, 0.02f}, {0.62f, 0.62f, 0.04f}, 0.015f);
    plate.BuildInto(*face);
    engine::GameObject* inner = Child(store, face, "Light", {0, 0, -0.002f});
    sign->_plate = inner->AddComponent<engine::MeshRenderer>(
        SharedMesh("board/signLight",
                   [] {
                       return engine::meshes::BevelledBox({0.54f, 0.54f, 0.02f}, 0.01f);
                   }),
        dark);
    sign->_metMaterial = SharedMaterial("board/signMet/" + theme.token, theme.signMet);
    sign->_brokenMaterial = SharedMaterial("board/signBroken/" + theme.token, theme.signBroken);

    engine::GameObject* number = Child(store, face, "Number", {0, 0.0f, -0.02f});
    auto* text = number->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.62f);
    text->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    text->SetText("0");
    sign->_text = text;
    engine::GameObject* mark = Child(store, face, "Mark", {0.19f, 0.19f, -0.02f});
    sign->_mark = mark->AddComponent<engine::TextMesh>();
    sign->_mark->SetCharacterSize(0.24f);
    sign->_mark->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    return root;
}

engine::GameObject* MakeKeyboardCursor(engine::Scene& store) {
    Model arrow("KeyboardCursor");
    const auto cyan =
        SharedMaterial("board/cursor", Look{.colour = Hex("3CD6FF"), .emission = Hex("00405A")});
    arrow.Cone(cyan, {0, 0.15f, 0}, 0.3f, -0.3f, 4);
    arrow.Box(cyan, {0, 0.42f, 0}, {0.16f, 0.26f, 0.16f});
    return arrow.Build(store);
}

engine::GameObject* MakeFoundationTemplate(engine::Scene& store, int boardSize) {
    const float side = static_cast<float>(boardSize) + 0.3f;
    Model model("Foundation" + std::to_string(boardSize));
    const auto stone = SharedMaterial("board/foundation", Hex("D9D2C3"));
    const auto kerb = SharedMaterial("board/kerb", Hex("9C9384"));
    model.BevelBox(stone, {0, -0.09f, 0}, {side, 0.16f, side}, 0.04f);
    model.BevelBox(kerb, {0, -0.2f, 0}, {side + 0.2f, 0.1f, side + 0.2f}, 0.03f);
    return model.Build(store);
}

void RegisterBoardTemplates(engine::Scene& store) {
    for (int h = 0; h <= kTallestBlock; ++h) {
        engine::Resources::Register(PieceTemplatePath(h), *MakePieceTemplate(store, h));
    }
    engine::Resources::Register(kSlotTemplatePath, *MakeSlotTemplate(store));
    engine::Resources::Register(kInfoBoardTemplatePath, *MakeInfoBoardTemplate(store, Themes().front()));
    for (const Theme& theme : Themes()) {
        engine::Resources::Register(InfoBoardTemplatePath(theme), *MakeInfoBoardTemplate(store, theme));
    }
    engine::Resources::Register(kKeyboardCursorPath, *MakeKeyboardCursor(store));
    engine::Resources::Register(kHintMarkerPath, *MakeHintMarker(store));
    for (int n = 1; n <= kTallestBlock; ++n) {
        engine::Resources::Register(FoundationTemplatePath(n), *MakeFoundationTemplate(store, n));
    }
}

std::vector<LayoutSettingData> LayoutSettings() {
    std::vector<LayoutSettingData> settings;
    for (int n = 1; n <= kTallestBlock; ++n) {
        settings.push_back(
            {.Length = n,
             .FoundationTemplate = engine::Resources::Load<engine::GameObject>(FoundationTemplatePath(n)),
             .CameraFieldView = BoardFieldOfView(n)});
    }
    return settings;
}

} // namespace skyline::content
