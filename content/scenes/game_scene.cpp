/*
 * Builds the play scene in one pass and leaves it wired, holding no state of its own once it
 * returns. The stage's board size and theme are read first and passed down to the helpers, which
 * create cameras, sun, pivots and scenery. The scenery hangs under the pivots, so a drag that
 * turns them carries the whole block along. The screen comes next, because the managers, all added
 * to a single object at the end, take pointers to its widgets as well as to the cameras and
 * pivots. Managers that refer to one another are linked only after both exist.
 */
#include "content/scenes/game_scene.h"

#include "content/city_kit.h"
#include "content/register_resources.h"
#include "content/scenes/game_hud.h"
#include "content/scenes/theme_light.h"
#include "content/templates/board_pieces.h"
#include "content/themes/theme.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/services/resources.h"
#include "game/audio/audio_mgr.h"
#include "game/board/block_numbers.h"
#include "game/board/build_flyer.h"
#include "game/board/build_object.h"
#include "game/board/game_director.h"
#include "game/board/keyboard_play.h"
#include "game/board/notes_mode.h"
#include "game/board/place_mgr.h"
#include "game/board/see_through_blocks.h"
#include "game/camera/board_area_feed.h"
#include "game/camera/board_framing.h"
#include "game/camera/object_click_mgr.h"
#include "game/camera/point_drag_rotate_object.h"
#include "game/camera/view_change.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"
#include "game/scenery/car_manager.h"
#include "game/scenery/path.h"
#include "game/scenery/tree_manager.h"
#include "game/ui/escape_key.h"
#include "game/ui/guide.h"
#include "game/ui/test_settle_demo.h"
#include "game/ui/window_manager.h"
#include "puzzle/board_size.h"

#include <array>
#include <cmath>
#include <string>

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// What the scene is laid out for: the playing stage's board size and theme. Without a table (a
// scene loaded on its own) it is laid out for a 3 x 3 board of the first theme.
struct StageLook {
    int size = 3;
    // Not owned: it points at a theme kept elsewhere, so copying a StageLook is cheap and shares
    // the same theme.
    const Theme* theme = &Themes().front();
};

StageLook PlayingStageLook() {
    StageLook look;
    GameDataManager* data = GameDataManager::Instance();
    // No stage config leaves the defaults above in place. The size is held at 1 or more, so a
    // config that yields 0 still gives the layout functions a board to work with.
    if (const cfg::Stage* stage = data->PlayingStageConfig()) {
        look.size = std::max(1, puzzle::BoardSize(*stage));
        look.theme = &ThemeOrDefault(stage->Theme());
    }
    return look;
}

// Instantiates a template under a parent at a local position. A template that does not load gives
// null instead of an error, so a caller must test the result before touching it.
GameObject* Copy(const std::string& path, Transform* parent, glm::vec3 position) {
    GameObject* copy = nullptr;
    if (const GameObject* prefab = engine::Resources::Load<GameObject>(path)) {
        copy = engine::Instantiate(*prefab, parent);
        copy->GetTransform()->SetLocalPosition(position);
    }
    return copy;
}

// Both cameras share the clip planes set here, so geometry nearer than 0.3 or farther than 120
// units is cut from either view. The depth decides which picture lies on top.
engine::Camera* MakeCamera(Scene& scene, const std::string& name, Transform* parent, float depth,
                           engine::CameraClearFlags clear) {
    GameObject* object = scene.CreateGameObject(name, parent);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetClearFlags(clear);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(120.0f);
    return camera;
}

// What the view from aside centres: a little over the board's middle, among the blocks.
constexpr glm::vec3 kBoardLookAt{0.0f, 0.4f, 0.0f};

// Looking at the board root from `distance`, pitched down and turned off a side.
void Aim(engine::Camera& camera, float distance, float pitch, float yaw, glm::vec3 target) {
    const float p = glm::radians(pitch);
    const float y = glm::radians(yaw);
    // The offset's length equals the distance for any pitch and yaw, so the angles only move the
    // camera over a sphere around the target. Distance 10, pitch 30 and yaw 0 give about (0, 5,
    // -8.66): five up and the rest back along -Z.
    const glm::vec3 offset{-std::sin(y) * std::cos(p) * distance, std::sin(p) * distance,
                           -std::cos(y) * std::cos(p) * distance};
    // Position before rotation: LookAt works out its direction from where the camera stands now.
    camera.GetTransform()->SetPosition(target + offset);
    camera.GetTransform()->LookAt(target);
}

struct BoardRig {
    Transform* tilt;  // turned about the world's X axis by a vertical drag
    Transform* spin;  // turned about the world's vertical by a horizontal drag
    Transform* board; // the board root: slots, foundation, signs
    Transform* block; // the city block around the board: street, cars, trees, decorations
};

BoardRig MakeBoardRig(Scene& scene) {
    BoardRig rig;
    // Tilt is the outer pivot and spin its child, so spinning the board leaves the tilt pivot's
    // own axes unturned. Board and block are siblings under spin and therefore turn together,
    // while each keeps its own local coordinates.
    rig.tilt = scene.CreateGameObject("BoardTilt")->GetTransform();
    rig.spin = scene.CreateGameObject("BoardSpin", rig.tilt)->GetTransform();
    rig.board = scene.CreateGameObject("SlotRoot", rig.spin)->GetTransform();
    rig.block = scene.CreateGameObject("CityBlock", rig.spin)->GetTransform();
    return rig;
}

void MakeSun(Scene& scene, const Theme& theme) {
    // The sun has no parent, so turning the board's pivots does not turn the light with them.
    GameObject* sun = scene.CreateGameObject("Sun");
    // From the upper left and a little in front of the default view.
    sun->GetTransform()->SetEulerAngles({52.0f, 62.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    ApplyLight(*light, ThemeLight(theme));
    // Set after the theme's light is applied, so 0.65 holds whatever ApplyLight did to the light
    // before.
    light->SetShadowStrength(0.65f);
}

// The car route: waypoints "WayPoint_1".."WayPoint_n" tagged for the route's collection.
Path* MakeRoute(Scene& scene, Transform* block, int size) {
    GameObject* route = scene.CreateGameObject("Path", block);
    auto* path = route->AddComponent<Path>();
    path->showPath = false;
    // Well inside the corners' arc (0.45): a car turns along its lane instead of cutting across to
    // the pavement, and never skips a corner's waypoints.
    path->Radius = 0.2f;
    const std::vector<glm::vec3> points = WayPointPositions(size);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Names count from 1 while the index counts from 0. The positions are local to the route
        // object, which itself hangs under the city block and turns with it.
        GameObject* point =
            scene.CreateGameObject(Path::WayPointPrefix + std::to_string(i + 1), route->GetTransform());
        point->SetTag(Path::WayPointTag);
        point->GetTransform()->SetLocalPosition(points[i]);
    }
    // Has to follow the loop: the points must already exist and carry their tag when the path
    // collects them from the scene.
    path->CollectWayPoints(scene);
    return path;
}

void MakeTraffic(Scene& scene, Transform* block) {
    GameObject* cars = scene.CreateGameObject("CarManager", block);
    auto* manager = cars->AddComponent<CarManager>();
    for (int kind = 0; kind < kCarKinds; ++kind) {
        // A kind whose template does not load is skipped, so the list can be shorter than
        // kCarKinds and an index into it need not equal the kind.
        if (auto* car = engine::Resources::Load<GameObject>(CarTemplatePath(kind))) {
            manager->_carTemplates.emplace_back(car);
        }
    }
}

void MakeTrees(Scene& scene, Transform* block, int size) {
    GameObject* markers = scene.CreateGameObject("TreeMarkers", block);
    int index = 0;
    for (glm::vec3 position : TreeMarkerPositions(size)) {
        GameObject* marker =
            scene.CreateGameObject("TreeMarker_" + std::to_string(++index), markers->GetTransform());
        marker->GetTransform()->SetLocalPosition(position);
    }
    auto* manager = markers->AddComponent<TreeManager>();
    // The object that carries the manager is also the parent of the markers, and all markers are
    // in place before the manager is added.
    manager->_treeRoot = markers->GetTransform();
    for (int kind = 0; kind < kTreeKinds; ++kind) {
        if (auto* tree = engine::Resources::Load<GameObject>(TreeTemplatePath(kind))) {
            manager->_treeTemplates.emplace_back(tree);
        }
    }
}

// The fountain, flags and balloons come with the city, in the corners inside the ring; cranes and
// fences stand beyond the road while the board is played, the cranes' jibs turned away from it.
void MakeDecorations(Transform* block, int size) {
    const std::vector<glm::vec3> spots = DecorationPositions(size);
    const std::array<const char*, 8> pieces{kFountainPath, kFlagsPath, kBalloonsPath, kFlagsPath,
                                            kCranePath,    kFencePath, kCranePath,    kFencePath};
    // Spots and pieces are paired by index, and the loop ends with the shorter of the two lists,
    // so a differing number of spots cannot read past either.
    for (std::size_t i = 0; i < spots.size() && i < pieces.size(); ++i) {
        if (GameObject* piece = Copy(pieces[i], block, spots[i])) {
            // The spot's bearing around the block's centre, as a yaw in degrees. A spot on the +X
            // axis gives 0 and keeps the piece as modelled; a spot at (2, 0, 2) gives atan2(-2,
            // 2), which is -45.
            const float outward = glm::degrees(std::atan2(-spots[i].z, spots[i].x));
            piece->GetTransform()->SetLocalEulerAngles({0.0f, outward, 0.0f});
            // The flag depends on the order of the array above: entries 0 to 3 belong to the
            // finished city and get false, entries 4 to 7 belong to the building site and get
            // true. Inserting a piece shifts that border.
            piece->AddComponent<BuildObject>()->isdefault = i >= 4;
        }
    }
}

void MakeFlyers(Scene& scene, Transform* block, int size) {
    GameObject* holder = scene.CreateGameObject("Flyers", block);
    auto* flyers = holder->AddComponent<BuildFlyer>();
    const float ring = RingHalfExtent(size);
    // The spots spread with the ring while their heights stay fixed. With a ring half extent of 5
    // the first one is (-3, 4.5, 2).
    const std::array<glm::vec3, 4> spots{
        glm::vec3{-ring * 0.6f, 4.5f, ring * 0.4f}, glm::vec3{ring * 0.5f, 5.5f, -ring * 0.3f},
        glm::vec3{0.0f, 6.5f, ring * 0.7f}, glm::vec3{ring * 0.2f, 4.0f, -ring * 0.8f}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (GameObject* flyer =
                Copy(FlyerTemplatePath(int(i) % kFlyerKinds), holder->GetTransform(), spots[i])) {
            flyers->_flyers.emplace_back(flyer);
        }
    }
    flyers->_amount = 3;
}

std::vector<BuildingCell> PieceTemplates() {
    std::vector<BuildingCell> cells;
    // The upper bound is included, so there are kTallestBlock + 1 cells and cell h stands at index
    // h. The cast relies on the PoolType values after Building0 running on without gaps, one for
    // each height.
    for (int h = 0; h <= kTallestBlock; ++h) {
        cells.push_back({static_cast<PoolType>(static_cast<int>(PoolType::Building0) + h),
                         engine::Resources::Load<GameObject>(PieceTemplatePath(h)), h});
    }
    return cells;
}

// The board camera clears to the stage's sky and draws the world; the top view, a plan seen
// straight down, draws over it while its object is active. The framing places both.
struct PlayCameras {
    engine::Camera* board = nullptr;
    engine::Camera* top = nullptr;
};

PlayCameras MakePlayCameras(Scene& scene, const StageLook& look) {
    const Theme& theme = *look.theme;
    engine::Camera* board =
        MakeCamera(scene, "Main Camera", nullptr, 0.0f, engine::CameraClearFlags::SolidColor);
    board->GetGameObject()->SetTag(engine::Camera::kMainCameraTag);
    board->SetBackgroundColor(glm::vec4(theme.sky, 1.0f));
    // A first placement for the cameras' start; the framing is given the same look-at point later
    // and takes over from there.
    Aim(*board, kBoardCameraDistance, kBoardCameraPitch, kBoardCameraYaw, kBoardLookAt);
    board->SetFieldOfView(BoardFieldOfView(look.size));
    engine::Camera* top =
        MakeCamera(scene, "TopViewCamera", nullptr, 1.0f, engine::CameraClearFlags::SolidColor);
    top->SetBackgroundColor(glm::vec4(theme.sky, 1.0f));
    top->SetOrthographic(true);
    top->SetDrawsShadows(false); // a block's shadow would darken the cells beside it
    // Starts switched off. It has the higher depth and clears to a solid colour, so while active
    // it would cover the board camera's picture.
    top->GetGameObject()->SetActive(false);
    return {board, top};
}

// First of the late updates: what faces the camera, or looks through it, finds it placed.
BoardFraming* AddFraming(GameObject& managers, const PlayCameras& cameras, const BoardRig& rig,
                         const GameScreen& screen) {
    auto* framing = managers.AddComponent<BoardFraming>();
    auto* areas = managers.AddComponent<BoardAreaFeed>();
    areas->_framing = framing;
    areas->_play = screen.boardArea;
    areas->_city = screen.cityArea;
    framing->_boardCamera = cameras.board;
    framing->_planCamera = cameras.top;
    framing->_boardRoot = rig.board;
    framing->_screenPanel = screen.panel;
    // By the constants in game_hud.h the bands come to 35 + 150 + 20 = 205 units at the top and
    // 500 + 170 + 20 = 690 at the bottom. A panel 1920 units high would keep 1025 between them.
    framing->_topBand = hud::kTopBand;
    framing->_bottomBand = hud::kBottomBand;
    // The same 1.0 as the director's _slotWidth; change the two together, or the framing measures
    // a board of another size than the one laid out.
    framing->_cellWidth = 1.0f;
    framing->_signOffset = kSignOffset;
    framing->_signRadius = kSignReach;
    framing->_signLift = kSignLift;
    framing->_blockTops = BlockTops();
    framing->_lookAt = kBoardLookAt;
    return framing;
}

PointDragRotateObject* AddDrag(GameObject& managers, const PlayCameras& cameras, const BoardRig& rig,
                               const GameScreen& screen) {
    auto* drag = managers.AddComponent<PointDragRotateObject>();
    drag->_horizontal = true;
    drag->_vertical = true;
    drag->_horizontalSpeed = 2.0f;
    drag->_verticalSpeed = 1.0f;
    // Horizontal drags go to the inner pivot and vertical ones to the outer, matching the nesting
    // made in MakeBoardRig.
    drag->_rotate_h = rig.spin;
    drag->_rotate_v = rig.tilt;
    drag->_topViewBtn = screen.topViewBtn;
    drag->_topviewCameraObj = cameras.top->GetGameObject();
    drag->_settleViewObj = screen.settleBanner;
    return drag;
}

// Sets the references that come from the cameras, the rig and the screen. The drag, build effect,
// framing and notes mode are separate objects that BuildGameScene links after this returns.
GameDirector* AddDirector(GameObject& managers, const PlayCameras& cameras, const BoardRig& rig,
                          const GameScreen& screen, const Theme& theme) {
    auto* director = managers.AddComponent<GameDirector>();
    // One camera fills both roles, since the board camera also paints the sky as its clear colour.
    director->_camera = cameras.board;
    director->_skyCamera = cameras.board;
    director->_slotRoot = rig.board;
    director->_soltTemplate = engine::Resources::Load<GameObject>(kSlotTemplatePath);
    director->_slotWidth = 1.0f;
    director->_buildingTemplates = PieceTemplates();
    director->_infoBoardTemplate = engine::Resources::Load<GameObject>(InfoBoardTemplatePath(theme));
    director->_baseUI = screen.hud;
    director->_stageText = screen.stageText;
    director->_clearBtn = screen.clearBtn;
    director->_undoBtn = screen.undoBtn;
    director->_redoBtn = screen.redoBtn;
    director->_hintBtn = screen.hintBtn;
    director->_hintText = screen.hintText;
    director->_hintPlate = screen.hintPlate;
    // A child of the board root, so the marker turns with the board. It is null if its template
    // does not load.
    director->_hintMarker = Copy(kHintMarkerPath, rig.board, {0.0f, 0.0f, 0.0f});
    return director;
}

} // namespace

void BuildGameScene(Scene& scene) {
    const StageLook look = PlayingStageLook();
    const Theme& theme = *look.theme;
    const PlayCameras cameras = MakePlayCameras(scene, look);
    MakeSun(scene, theme);

    BoardRig rig = MakeBoardRig(scene);
    BuildStreetRing(scene, rig.block, theme, look.size);
    MakeRoute(scene, rig.block, look.size);
    MakeTraffic(scene, rig.block);
    MakeTrees(scene, rig.block, look.size);
    MakeDecorations(rig.block, look.size);
    MakeFlyers(scene, rig.block, look.size);
    // Parented to the board root so that it follows the drag, and kept inactive until something
    // switches it on. Without its template the director is handed null.
    GameObject* effect = Copy(kBuildEffectPath, rig.board, {0.0f, 0.0f, 0.0f});
    if (effect) {
        effect->SetActive(false);
    }

    GameScreen screen = BuildGameScreen(scene);

    GameObject* managers = scene.CreateGameObject("GameManagers");
    managers->AddComponent<GameMgr>();
    // Only GameMgr is added ahead of the framing; keep it before the components that work with the
    // cameras, as they expect those to be placed already.
    BoardFraming* framing = AddFraming(*managers, cameras, rig, screen);
    auto* audio = managers->AddComponent<AudioMgr>();
    for (const char* clip : {"Click", "Drag", "Hit", "Ribbon"}) {
        // The list shares ownership of each clip, and the move hands over this reference without
        // taking another. A clip that fails to load is left out, which moves the later ones up by
        // one index.
        if (auto sound = engine::Resources::LoadShared<engine::AudioClip>(SoundPath(clip))) {
            audio->audioClips.push_back(std::move(sound));
        }
    }
    managers->AddComponent<WindowManager>()->_windowRoot = screen.windowRoot;
    auto* palette = managers->AddComponent<PlaceMgr>();
    palette->_buildingWrapper = screen.paletteButtonTemplate;
    palette->_wrapperRoot = screen.paletteRoot;
    managers->AddComponent<ObjectClickMgr>()->_camera = cameras.board;
    managers->AddComponent<ViewChange>();
    PointDragRotateObject* drag = AddDrag(*managers, cameras, rig, screen);

    auto* guide = managers->AddComponent<Guide>();
    // The array's order is fixed by GameScreen: pick a height, tap the board, turn the view.
    // Swapping entries would show the wrong hint at a step.
    guide->_placeBtnGuider = screen.guideHints[0];
    guide->_slotGuider = screen.guideHints[1];
    guide->_freeViewGuider = screen.guideHints[2];

    GameDirector* director = AddDirector(*managers, cameras, rig, screen, theme);
    director->_drager = drag;
    director->_buildEffect = effect;
    director->_framing = framing;
    auto* notes = managers->AddComponent<NotesMode>();
    // Notes mode and director point at each other, so the director is made first and receives its
    // half of the link below, once the notes component exists.
    notes->_director = director;
    notes->_notesToggle = screen.notesToggle;
    director->_notesMode = notes;
    managers->AddComponent<SeeThroughBlocks>()->_director = director;
    auto* numbers = managers->AddComponent<BlockNumbers>();
    numbers->_director = director;
    numbers->_planView = cameras.top->GetGameObject();

    auto* keys = managers->AddComponent<KeyboardPlay>();
    keys->_director = director;
    // Looks the manager up on this same object, so the WindowManager must have been added earlier
    // in this function. EscapeKey below reuses the pointer, so both keyboard handlers consult the
    // same window manager.
    keys->_windowManager = managers->GetComponent<WindowManager>();
    keys->_cursor = Copy(kKeyboardCursorPath, rig.board, {0.0f, 0.0f, 0.0f});
    managers->AddComponent<EscapeKey>()->_windowManager = keys->_windowManager;
    managers->AddComponent<TestSettleDemo>(); // the overlay's "Show fail window"
}

} // namespace skyline::content
