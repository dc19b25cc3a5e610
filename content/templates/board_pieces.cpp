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
#include "game/board/ink_color.h"
#include "game/board/note_markers.h"
#include "game/board/slot.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace skyline::content {
namespace {

constexpr float kBevel = 0.05f;
constexpr float kTileTop = 0.03f; // the empty piece's tile
// Where the selection, the hint and the signs' plates take their colours from, and what is drawn
// over the rest of the picture so it always reads.
constexpr glm::vec3 kGold{1.0f, 0.79f, 0.24f};
// Text lying face up, reading towards +z, as it lies until its billboard turns it to the camera.
constexpr glm::vec3 kFaceUp{90.0f, 0.0f, 0.0f};

// The number of heights the kit has blocks for: a theme's block colours.
int HeightCount() { return static_cast<int>(Themes().front().blocks.size()); }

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

// A round plate facing -z (the camera, under a billboard), `depth` thick with its face at `face`.
void Disc(Model& m, const MaterialPtr& material, glm::vec2 centre, float face, float radius, float depth) {
    const auto disc = SharedMesh("board/disc", [] { return engine::meshes::Cylinder(0.5f, 1.0f, 40); });
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), {centre.x, centre.y, face + depth * 0.5f});
    placement = glm::rotate(placement, glm::half_pi<float>(), {1.0f, 0.0f, 0.0f});
    m.Add(disc, glm::scale(placement, {radius * 2.0f, depth, radius * 2.0f}), material);
}

// A square frame of bars round the cell, lying at height y.
void CellFrame(Model& m, const MaterialPtr& material, float y, float side, float bar) {
    const float half = side * 0.5f - bar * 0.5f;
    for (float s : {-1.0f, 1.0f}) {
        m.Box(material, {0, y, s * half}, {side, bar, bar});
        m.Box(material, {s * half, y, 0}, {bar, bar, side - 2.0f * bar});
    }
}

// While its slot is selected: a gold frame round the whole tile and round the piece's top, drawn
// over everything so blocks in front never hide it. Nothing stands over the top's middle, where the
// numeral and the notes are read.
engine::GameObject* MakeSelectionMarks(engine::Scene& store, engine::GameObject* piece, float top) {
    Model marks("Selection");
    const auto frame =
        SharedMaterial("board/selection", Look{.colour = kGold, .unlit = true, .overlay = true});
    CellFrame(marks, frame, kTileTop, 0.96f, 0.07f);
    if (top > kTileTop * 2.0f) {
        CellFrame(marks, frame, top + 0.01f, kFootprint + 0.06f, 0.07f);
    }
    engine::GameObject* object = marks.Build(store, piece->GetTransform());
    for (engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetCastShadows(false);
    }
    object->SetActive(false);
    return object;
}

// The pencil notes of the empty piece: a white plate per height, rimmed in its block's colour, with
// the number in ink, each about a quarter of the cell across, lying flat on the tile and turned so
// that they read upright from wherever the board is seen: 1 2 3 on the far row, the rest nearer.
void MakeNoteMarkers(engine::Scene& store, engine::GameObject* piece) {
    constexpr float Pitch = 0.29f;
    constexpr int PerRow = 3;
    auto* markers = piece->AddComponent<NoteMarkers>();
    engine::GameObject* holder = Child(store, piece, "Notes", {0, kTileTop, 0});
    holder->GetTransform()->SetLocalEulerAngles(kFaceUp);
    holder->AddComponent<engine::Billboard>(engine::Billboard::Facing::LieFlat);
    const auto paper =
        SharedMaterial("board/noteFace", Look{.colour = Hex("FFFDF6"), .emission = Hex("303030")});
    const std::vector<std::shared_ptr<engine::Material>> colours = BlockMaterials(*FindTheme("Classic"));
    const int heights = HeightCount();
    const int rows = (heights + PerRow - 1) / PerRow;
    for (int h = 1; h <= heights; ++h) {
        const int row = (h - 1) / PerRow;
        const int inRow = std::min(PerRow, heights - row * PerRow);
        const float x = Pitch * (static_cast<float>((h - 1) % PerRow) - static_cast<float>(inRow - 1) * 0.5f);
        const float y = Pitch * (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row));
        engine::GameObject* marker = Child(store, holder, "Note" + std::to_string(h), {x, y, 0.0f});
        Model rim("Rim");
        Disc(rim, colours[static_cast<size_t>(h - 1)], {0, 0}, -0.02f, 0.135f, 0.02f);
        rim.BuildInto(*marker);
        markers->_plates.emplace_back(marker->GetComponentInChildren<engine::MeshRenderer>());
        Model face("Face");
        Disc(face, paper, {0, 0}, -0.026f, 0.108f, 0.006f);
        face.Build(store, marker->GetTransform());
        auto* text = Child(store, marker, "Number", {0.0f, 0.0f, -0.03f})->AddComponent<engine::TextMesh>();
        text->SetCharacterSize(0.27f);
        text->SetColor(glm::vec4(Hex("29303D"), 1.0f));
        text->SetText(std::to_string(h));
        marker->SetActive(false);
        markers->_markers.emplace_back(marker);
    }
}

// The hint's marker rides on the hinted cell's top: a glowing pad on it and, just above, a round
// badge with the height that turns to the camera and is drawn over everything.
engine::GameObject* MakeHintMarker(engine::Scene& store) {
    const glm::vec3 green = Hex("7CF29A");
    Model pad("HintMarker");
    const auto glow =
        SharedMaterial("board/hint", Look{.colour = green, .emission = Hex("1E6A34"), .alpha = 0.8f});
    pad.BevelBox(glow, {0, 0.03f, 0}, {kFootprint + 0.06f, 0.04f, kFootprint + 0.06f}, 0.02f);
    engine::GameObject* root = pad.Build(store);
    engine::GameObject* badge = Child(store, root, "Height", {0, 0.5f, 0});
    badge->AddComponent<engine::Billboard>();
    Model plate("Plate");
    Disc(plate,
         SharedMaterial("board/hintRim", Look{.colour = Hex("FFFFFF"), .unlit = true, .overlay = true}),
         {0, 0}, 0.0f, 0.3f, 0.02f);
    Disc(plate, SharedMaterial("board/hintBadge", Look{.colour = green, .unlit = true, .overlay = true}),
         {0, 0}, -0.01f, 0.26f, 0.02f);
    plate.BuildInto(*badge);
    auto* text = Child(store, badge, "Number", {0, 0, -0.02f})->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.44f);
    text->SetColor(glm::vec4(Hex("0B2414"), 1.0f));
    text->SetOverlay(true);
    for (engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetCastShadows(false);
    }
    root->SetActive(false);
    return root;
}

} // namespace

std::string PieceTemplatePath(int height) { return "Prefabs/Board/Building" + std::to_string(height); }
std::string InfoBoardTemplatePath(const Theme& theme) { return "Prefabs/Board/InfoBoards/" + theme.token; }
std::string FoundationTemplatePath(int boardSize) {
    return "Prefabs/Board/Foundation/" + std::to_string(boardSize);
}

std::vector<float> BlockTops() {
    std::vector<float> tops;
    for (int h = 1; h <= HeightCount(); ++h) {
        tops.push_back(BlockHeight(h));
    }
    return tops;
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
    for (int h = 1; h <= static_cast<int>(theme.blocks.size()); ++h) {
        const glm::vec3 colour = theme.blocks[static_cast<size_t>(h - 1)];
        // Night's blocks glow faintly at their lit edges' tone, so they read against the dark ground.
        const glm::vec3 glow = theme.night ? glm::mix(colour, theme.edge, 0.3f) * 0.25f : glm::vec3(0.0f);
        auto material = SharedMaterial(theme.token + "/block/" + std::to_string(h),
                                       Look{.colour = colour, .emission = glow});
        // The numeral on the block's top reads in this.
        material->SetColor(kInkColor, glm::vec4(InkOn(theme, colour), 1.0f));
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
        // The empty piece: a low, pale tile that catches taps on the whole cell, and no higher, so a
        // tap on the foot of a block behind it still finds that block.
        root->AddComponent<engine::BoxCollider>(glm::vec3(0, 0.03f, 0), glm::vec3(0.92f, 0.06f, 0.92f));
        engine::GameObject* tile = Child(store, root, "Tile", {0, kTileTop * 0.5f, 0});
        tile->AddComponent<engine::MeshRenderer>(
            SharedMesh("board/emptyTile",
                       [] {
                           return engine::meshes::BevelledBox({kFootprint, kTileTop, kFootprint}, 0.01f);
                       }),
            SharedMaterial("board/emptyTile", Look{.colour = Hex("FFFFFF"), .alpha = 0.35f}));
        building->_arrowObj = MakeSelectionMarks(store, root, kTileTop);
        MakeNoteMarkers(store, root);
        return root;
    }
    const float top = BlockHeight(height);
    // Just the block as it is drawn: a tap on what shows of one block never lands on its neighbour.
    root->AddComponent<engine::BoxCollider>(glm::vec3(0, top / 2, 0), glm::vec3(kFootprint, top, kFootprint));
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

    // Warned: every edge of the block in warning red and a badge with a "!" over a corner of its top,
    // so a clash shows from any side without hiding the height: seen from straight above, the badge
    // stays clear of the numeral in the top's middle.
    engine::GameObject* warn = Child(store, root, "Warn");
    Model mark("Mark");
    const auto red = SharedMaterial("board/warn", Look{.colour = Hex("FF2E4D"), .emission = Hex("7A0A1A")});
    const auto white =
        SharedMaterial("board/warnMark", Look{.colour = Hex("FFFFFF"), .emission = Hex("606060")});
    EdgeFrame(mark, red, top, 0.06f, true);
    const float badge = 0.24f, y = top + 0.3f, corner = kFootprint / 2 - badge / 2;
    const glm::vec3 middle{corner, y, corner};
    mark.BevelBox(red, middle, glm::vec3(badge), 0.04f);
    for (glm::vec3 side :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        const glm::vec3 face = middle + side * (badge / 2 + 0.004f);
        const glm::vec3 thin =
            glm::abs(side) * 0.01f + glm::vec3(side.z != 0 ? 0.06f : 0, 0, side.x != 0 ? 0.06f : 0);
        mark.Box(white, face + glm::vec3(0, 0.035f, 0), thin + glm::vec3(0, 0.14f, 0));
        mark.Box(white, face + glm::vec3(0, -0.09f, 0), thin + glm::vec3(0, 0.055f, 0));
    }
    mark.BuildInto(*warn);
    warn->SetActive(false);
    building->_warnModel = warn;

    // The height on the top face, turned to read upright from wherever the board is seen.
    engine::GameObject* numeral = Child(store, root, "Numeral", {0, top + 0.006f, 0});
    numeral->GetTransform()->SetLocalEulerAngles(kFaceUp);
    numeral->AddComponent<engine::Billboard>(engine::Billboard::Facing::LieFlat);
    building->_numeral = numeral->AddComponent<engine::TextMesh>();
    building->_numeral->SetCharacterSize(kNumeralSize);
    building->_numeral->SetText(std::to_string(height));

    building->_arrowObj = MakeSelectionMarks(store, root, top);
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

// The material of a sign's plate in one of its states: unlit, so the colour shows exactly as the
// theme gives it whatever the sun, drawn over everything, and naming the ink its number takes.
std::shared_ptr<engine::Material> SignMaterial(const std::string& name, glm::vec3 colour, glm::vec3 ink) {
    auto material = SharedMaterial(name, Look{.colour = colour, .unlit = true, .overlay = true});
    material->SetColor(kInkColor, glm::vec4(ink, 1.0f));
    return material;
}

// A round plate beside the board, turned to the camera and drawn over everything, so no block ever
// hides it. The inner plate is its own renderer, so a lit sign can swap its material alone; the
// badge over the plate's upper right rim repeats the light as a tick or a cross for colour-blind
// players.
engine::GameObject* MakeInfoBoardTemplate(engine::Scene& store, const Theme& theme) {
    engine::GameObject* root = store.CreateGameObject("InfoBoard");
    auto* sign = root->AddComponent<InfoBoard>();
    const auto rim =
        SharedMaterial("board/signRim", Look{.colour = Hex("F4EBDD"), .unlit = true, .overlay = true});
    const glm::vec3 openColour = Hex("22304A");
    const auto open = SignMaterial("board/signOpen", openColour, InkOn(theme, openColour));
    sign->_metMaterial =
        SignMaterial("board/signMet/" + theme.token, theme.signMet, InkOn(theme, theme.signMet));
    sign->_brokenMaterial =
        SignMaterial("board/signBroken/" + theme.token, theme.signBroken, InkOn(theme, theme.signBroken));

    engine::GameObject* face = Child(store, root, "Face", {0, kSignLift, -(0.5f + kSignOffset)});
    face->AddComponent<engine::Billboard>();
    Model plate("Plate");
    Disc(plate, rim, {0, 0}, 0.0f, kSignRadius, 0.03f);
    plate.BuildInto(*face);
    Model light("Light");
    Disc(light, open, {0, 0}, -0.01f, kSignRadius - 0.035f, 0.02f);
    sign->_plate = light.Build(store, face->GetTransform())->GetComponentInChildren<engine::MeshRenderer>();

    auto* number = Child(store, face, "Number", {0, 0, -0.02f})->AddComponent<engine::TextMesh>();
    number->SetCharacterSize(kSignNumeralSize);
    number->SetColor(glm::vec4(InkOn(theme, openColour), 1.0f));
    number->SetOverlay(true);
    number->SetText("0");
    sign->_text = number;

    const float out = (kSignRadius + kSignBadgeOut) * std::sqrt(0.5f);
    engine::GameObject* badge = Child(store, face, "Badge", {out, out, -0.03f});
    Model badgeModel("BadgePlate");
    Disc(badgeModel, rim, {0, 0}, 0.0f, kSignBadgeRadius, 0.02f);
    badgeModel.BuildInto(*badge);
    Model badgeLight("BadgeLight");
    Disc(badgeLight, open, {0, 0}, -0.01f, kSignBadgeRadius - 0.025f, 0.02f);
    sign->_badgePlate =
        badgeLight.Build(store, badge->GetTransform())->GetComponentInChildren<engine::MeshRenderer>();
    sign->_mark = Child(store, badge, "Mark", {0, 0, -0.02f})->AddComponent<engine::TextMesh>();
    sign->_mark->SetCharacterSize(kSignNumeralSize * 0.45f);
    sign->_mark->SetOverlay(true);
    sign->_badge = badge;
    badge->SetActive(false);
    for (engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetCastShadows(false);
    }
    return root;
}

// Drawn over everything, as the selection is, and inside its frame, so the two show on one cell and
// neither covers the numeral or the notes in the cell's middle.
engine::GameObject* MakeKeyboardCursor(engine::Scene& store) {
    Model frame("KeyboardCursor");
    const auto cyan =
        SharedMaterial("board/cursor", Look{.colour = Hex("3CD6FF"), .unlit = true, .overlay = true});
    CellFrame(frame, cyan, kTileTop + 0.01f, 0.82f, 0.06f);
    engine::GameObject* cursor = frame.Build(store);
    for (engine::MeshRenderer* renderer : cursor->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetCastShadows(false);
    }
    return cursor;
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
    for (int h = 0; h <= HeightCount(); ++h) {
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
