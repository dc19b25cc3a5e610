/*
 * Polls the keys once per update and turns them into calls on the director, the drag object, the
 * palette and the click event. Update decides what is allowed at the moment, then TurnKeys and
 * BoardKeys read the keys. The cursor's state is _cell: ShowCursor and MoveCursor set it and have
 * PlaceMarker bring the marker to that slot, while HideCursor clears both. MoveCursor, TapCursor
 * and the emptying of a cell read _cell without a check, so they must run only after ShowCursor
 * has returned false.
 */
#include "game/board/keyboard_play.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/board/building.h"
#include "game/board/place_mgr.h"
#include "game/flow/game_mgr.h"

#include <algorithm>
#include <array>

namespace skyline {
namespace {

using engine::Input;
using engine::KeyCode;

// The camera the board is seen through now: the top view's while it shows.
const engine::Camera* ViewingCamera(const GameDirector& director) {
    // Without a drag object, or with a top view that is missing, inactive or has no camera, the
    // director's own camera is used. That one may be null too, which MoveCursor allows for.
    if (const PointDragRotateObject* drager = director._drager.Get()) {
        if (const engine::GameObject* top = drager->_topviewCameraObj.Get();
            top && top->ActiveInHierarchy()) {
            if (const auto* camera = top->GetComponent<engine::Camera>()) {
                return camera;
            }
        }
    }
    return director._camera.Get();
}

} // namespace

void KeyboardPlay::Fields(engine::FieldVisitor& visit) {
    visit("_director", _director);
    visit("_cursor", _cursor);
    visit("_windowManager", _windowManager);
}

void KeyboardPlay::Start() { HideCursor(); }

void KeyboardPlay::Update() {
    GameDirector* director = _director.Get();
    // Hiding also forgets the cell, so the cursor starts afresh on the next stage.
    if (!director || director->Slots().Size() == 0 || director->IsCityBuilt()) {
        HideCursor();
        return;
    }
    const WindowManager* windows = _windowManager.Get();
    // The cursor is not hidden here: it keeps its cell and is still there when the window closes.
    if (windows && windows->TopWindow()) {
        return;
    }
    // Comes before the solved check, so a solved board can still be turned until its city stands.
    TurnKeys(*director);
    if (director->IsSolved()) {
        HideCursor(); // the board takes no move on its way to the city
        return;
    }
    BoardKeys(*director);
}

void KeyboardPlay::TurnKeys(const GameDirector& director) {
    PointDragRotateObject* drager = director._drager.Get();
    // Leaves Ctrl combinations to BoardKeys, so Ctrl with a turn key does not turn the board.
    if (!drager || Input::ControlHeld()) {
        return;
    }
    // As a drag to the left (Q, [) or to the right (E, ]) turns the board.
    if (Input::GetKeyDown(KeyCode::Q) || Input::GetKeyDown(KeyCode::LeftBracket)) {
        drager->TurnQuarter(+1);
    }
    if (Input::GetKeyDown(KeyCode::E) || Input::GetKeyDown(KeyCode::RightBracket)) {
        drager->TurnQuarter(-1);
    }
}

void KeyboardPlay::BoardKeys(GameDirector& director) {
    if (Input::ControlHeld()) {
        if (Input::GetKeyDown(KeyCode::Z)) {
            Input::ShiftHeld() ? director.Redo() : director.Undo();
        } else if (Input::GetKeyDown(KeyCode::Y)) {
            director.Redo();
        }
        return; // Ctrl with another key is nobody's move
    }
    for (int digit = 0; digit <= 9; ++digit) {
        // Counts on the digit key codes being consecutive: digit 3 is Alpha0 + 3.
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit))) {
            ClickPalette(digit);
        }
    }
    if (NotesMode* notes = director._notesMode.Get(); notes && Input::GetKeyDown(KeyCode::N)) {
        notes->SetOn(!notes->IsOn());
    }
    if (Input::GetKeyDown(KeyCode::T)) {
        SwitchTopView(director);
    }
    if (Input::GetKeyDown(KeyCode::H)) {
        director.ShowHint();
    }
    constexpr std::array<std::pair<KeyCode, glm::vec2>, 4> arrows{{{KeyCode::Up, {0.0f, 1.0f}},
                                                                   {KeyCode::Down, {0.0f, -1.0f}},
                                                                   {KeyCode::Left, {-1.0f, 0.0f}},
                                                                   {KeyCode::Right, {1.0f, 0.0f}}}};
    for (const auto& [key, direction] : arrows) {
        // The order of the test matters: ShowCursor runs only on a press, and returns true if that
        // press was spent on showing the cursor. With the cursor hidden and Up and Right pressed
        // in the same update, Up shows it and Right then moves it.
        if (Input::GetKeyDown(key) && !ShowCursor(director)) {
            MoveCursor(director, direction);
        }
    }
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) && !ShowCursor(director)) {
        TapCursor(director);
    }
    if ((Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) &&
        !ShowCursor(director)) {
        // _cell is set here, because ShowCursor returned false.
        director.EmptySlot(_cell->Row, _cell->Column);
    }
    if (_cell) {
        PlaceMarker(director); // the cell's piece may have been swapped under it
    }
}

bool KeyboardPlay::ShowCursor(const GameDirector& director) {
    if (_cell) {
        return false;
    }
    // The first cell is the fallback; a selected slot found below replaces it. The scan does not
    // stop at a match, so the last selected slot in row order would win.
    _cell = puzzle::CellIndex{0, 0};
    const SlotGrid& slots = director.Slots();
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            if (const Slot* slot = slots.At(row, column); slot && slot->Selected()) {
                _cell = puzzle::CellIndex{row, column};
            }
        }
    }
    PlaceMarker(director);
    return true;
}

void KeyboardPlay::MoveCursor(const GameDirector& director, glm::vec2 screenDirection) {
    const int n = director.Slots().Size();
    // The four neighbours along the board root's axes: row along +x, column along +z.
    constexpr std::array<std::pair<puzzle::CellIndex, glm::vec3>, 4> steps{{{{1, 0}, {1.0f, 0.0f, 0.0f}},
                                                                            {{-1, 0}, {-1.0f, 0.0f, 0.0f}},
                                                                            {{0, 1}, {0.0f, 0.0f, 1.0f}},
                                                                            {{0, -1}, {0.0f, 0.0f, -1.0f}}}};
    const engine::Transform* root = director._slotRoot.Get();
    const engine::Camera* camera = ViewingCamera(director);
    // This choice by key alone stands only if the root or the camera is missing; otherwise the
    // loop below replaces it.
    puzzle::CellIndex best = steps[2].first; // up the columns when the board cannot be seen
    if (screenDirection.x > 0.5f) {
        best = steps[0].first;
    } else if (screenDirection.x < -0.5f) {
        best = steps[1].first;
    } else if (screenDirection.y < -0.5f) {
        best = steps[3].first;
    }
    if (root && camera) {
        const glm::vec3 centre = root->Position();
        const glm::vec3 origin = camera->WorldToScreenPoint(centre);
        // Lower than any dot product of unit vectors, so the first step is always taken and later
        // ones must beat it. On a tie the earlier step stays.
        float bestDot = -2.0f;
        for (const auto& [step, axis] : steps) {
            const glm::vec3 moved = camera->WorldToScreenPoint(centre + root->TransformDirection(axis));
            const glm::vec2 onScreen(moved.x - origin.x, moved.y - origin.y);
            const float length = glm::length(onScreen);
            // Compares directions, not distances. For Right (1, 0), a step moving (50, 10) pixels
            // scores about 0.98 and one moving (-10, 40) about -0.24, so the first wins. A step
            // seen end on has hardly any length; it gets -1, which also avoids dividing by zero.
            const float dot = length > 1e-4f ? glm::dot(onScreen / length, screenDirection) : -1.0f;
            if (dot > bestDot) {
                bestDot = dot;
                best = step;
            }
        }
    }
    // At the edge the cursor stays put: on a board of 4, row 3 plus 1 is clamped back to 3. The
    // clamp needs n of at least 1, which Update ensures by stopping at an empty grid.
    _cell = puzzle::CellIndex{std::clamp(_cell->Row + best.Row, 0, n - 1),
                              std::clamp(_cell->Column + best.Column, 0, n - 1)};
    PlaceMarker(director);
}

void KeyboardPlay::PlaceMarker(const GameDirector& director) {
    engine::GameObject* marker = _cursor.Get();
    const Slot* slot = _cell ? director.Slots().At(_cell->Row, _cell->Column) : nullptr;
    // With no slot at the cell, the marker stays as it was.
    if (!marker || !slot) {
        return;
    }
    engine::Transform* transform = marker->GetTransform();
    // The parent is changed before the position is set, since a local position is measured from
    // the parent.
    if (transform->Parent() != slot->GetTransform()) {
        transform->SetParent(slot->GetTransform(), false);
    }
    // On the cell's tile, which the marker frames; the piece sits there too.
    transform->SetLocalPosition(glm::vec3(0.0f));
    marker->SetActive(true);
}

void KeyboardPlay::HideCursor() {
    // The cell is cleared even when there is no marker object, so ShowCursor can tell from _cell
    // alone whether the cursor is in use.
    _cell.reset();
    if (engine::GameObject* marker = _cursor.Get()) {
        marker->SetActive(false);
    }
}

void KeyboardPlay::TapCursor(const GameDirector& director) const {
    const Slot* slot = director.Slots().At(_cell->Row, _cell->Column);
    const Building* piece = slot ? slot->Building.Get() : nullptr;
    if (!piece) {
        return;
    }
    engine::RaycastHit hit;
    // Just the collider and the point are filled in; listeners get the defaults for the rest of
    // the hit.
    hit.collider = piece->GetComponent<engine::Collider>();
    hit.point = piece->GetTransform()->Position();
    GameMgr::Instance()->OnObjectClickEvent.Invoke(hit);
}

void KeyboardPlay::ClickPalette(int height) {
    const PlaceMgr* palette = PlaceMgr::Instance();
    const engine::Transform* root = palette->_wrapperRoot.Get();
    // A palette that is not on show takes no digits, just as it could not be clicked.
    if (!root || !root->GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    for (const engine::Ref<PlaceBuildingWrapper>& entry : palette->Wrappers()) {
        if (const PlaceBuildingWrapper* wrapper = entry.Get(); wrapper && wrapper->Level() == height) {
            if (engine::Button* button = wrapper->_button.Get()) {
                button->OnClick().Invoke();
            }
            // Stops at the first entry of that height, even one without a button, so a digit
            // causes at most one click.
            return;
        }
    }
}

void KeyboardPlay::SwitchTopView(const GameDirector& director) {
    PointDragRotateObject* drager = director._drager.Get();
    if (!drager) {
        return;
    }
    // Going through the button runs whatever listens to its click; the direct call serves a scene
    // without that button.
    if (engine::Button* button = drager->_topViewBtn.Get()) {
        button->OnClick().Invoke();
    } else {
        drager->SwitchTopView();
    }
}

} // namespace skyline
