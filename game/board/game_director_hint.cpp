// Hints: the next cell that reasoning from the signs settles, shown on the board and in words. A
// hint only shows; the player still makes the move. Its words follow the view: a sign "on the left"
// is named again once a turn of the board has carried it elsewhere.
#include "game/board/game_director.h"

#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_mesh.h"
#include "game/board/hint_words.h"
#include "game/camera/object_click_mgr.h"
#include "puzzle/board_lines.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace skyline {
namespace {

constexpr const char* NoHintText = "No hint: the signs settle no further cell by reasoning alone.";

// The board line (rows 0..n-1, then columns, as the grader numbers them) that a sign reads.
int BoardLineOf(cfg::DirectionType side, int line, int n) {
    const auto first = puzzle::LineCell(side, line, 0, n);
    const auto second = puzzle::LineCell(side, line, n > 1 ? 1 : 0, n);
    if (!first || !second) {
        return -1;
    }
    return n > 1 && first->Row != second->Row ? n + first->Column : first->Row;
}

glm::vec3 Outward(cfg::DirectionType side) {
    switch (side) {
    case cfg::DirectionType::East:
        return {1, 0, 0};
    case cfg::DirectionType::West:
        return {-1, 0, 0};
    case cfg::DirectionType::North:
        return {0, 0, 1};
    case cfg::DirectionType::South:
        break;
    }
    return {0, 0, -1};
}

// The top of the piece a slot holds, in the slot's frame: where the hint's marker rides.
float TopOf(const Slot& slot) {
    const Building* piece = slot.Building.Get();
    const auto* box = piece ? piece->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->Center().y + box->Size().y * 0.5f : 0.0f;
}

} // namespace

bool GameDirector::ShowHint() {
    HideHint();
    const cfg::Stage* stage = PlayingStage();
    if (!stage || _slots.Size() == 0 || !HistoryOpen()) {
        return false;
    }
    _hint = NextHint(*stage, Heights());
    if (!_hint) {
        ShowHintWords(NoHintText);
        return false;
    }
    ++_hintsShown;
    engine::GameObject* marker = _hintMarker.Get();
    Slot* slot = _slots.At(_hint->row, _hint->col);
    if (marker && slot) {
        marker->GetTransform()->SetParent(slot->GetTransform(), false);
        marker->GetTransform()->SetLocalPosition({0.0f, TopOf(*slot), 0.0f});
        if (auto* number = marker->GetComponentInChildren<engine::TextMesh>(true)) {
            number->SetText(std::to_string(_hint->height));
        }
        marker->SetActive(true);
    }
    RefreshHintWords();
    return true;
}

void GameDirector::HideHint() {
    _hint.reset();
    if (engine::GameObject* marker = _hintMarker.Get()) {
        marker->SetActive(false);
    }
    ShowHintWords("");
}

void GameDirector::ShowHintWords(const std::string& words) {
    if (words == _hintWords && _hint) {
        return;
    }
    _hintWords = words;
    if (engine::Text* text = _hintText.Get()) {
        text->SetText(words);
    }
    if (engine::GameObject* plate = _hintPlate.Get()) {
        plate->SetActive(!words.empty());
    }
}

void GameDirector::RefreshHintWords() {
    if (_hint) {
        ShowHintWords(HintSentence(*_hint, _slots.Size(), HintPlacesSeen(*_hint)));
    }
}

const GameDirector::ClueSign* GameDirector::SignOnLine(int boardLine, int clue, int row, int col) const {
    const int n = _slots.Size();
    const ClueSign* nearest = nullptr;
    int nearestSteps = std::numeric_limits<int>::max();
    for (const ClueSign& sign : _signs) {
        if (sign.clue != clue || BoardLineOf(sign.side, sign.line, n) != boardLine) {
            continue;
        }
        const auto front = puzzle::LineCell(sign.side, sign.line, 0, n);
        const int steps = front ? std::abs(front->Row - row) + std::abs(front->Column - col) : 0;
        if (steps < nearestSteps) {
            nearest = &sign;
            nearestSteps = steps;
        }
    }
    return nearest;
}

HintPlaces GameDirector::HintPlacesSeen(const BoardHint& hint) const {
    HintPlaces places;
    const engine::Transform* root = _slotRoot.Get();
    const glm::vec2 middle{static_cast<float>(engine::Screen::Width()) * 0.5f,
                           static_cast<float>(engine::Screen::Height()) * 0.5f};
    const engine::Camera* camera = ObjectClickMgr::ViewThrough(_camera.Get(), middle);
    if (!root || !camera) {
        return places;
    }
    const auto onScreen = [camera](glm::vec3 from, glm::vec3 to) {
        return glm::vec2(camera->WorldToScreenPoint(to) - camera->WorldToScreenPoint(from));
    };
    const bool plan = camera->Orthographic();
    const glm::vec3 centre = root->Position();
    const auto where = [&](const ClueSign* sign) {
        if (!sign) {
            return std::string();
        }
        const glm::vec2 out = onScreen(centre, centre + root->TransformDirection(Outward(sign->side)));
        return SideWords(out.x, out.y, plan);
    };
    const puzzle::Deduction& step = hint.step;
    const int n = _slots.Size();
    if (step.line >= 0 && step.line < 2 * n) {
        const bool row = step.line < n;
        const Slot* first = row ? _slots.At(step.line, 0) : _slots.At(0, step.line - n);
        const Slot* last = row ? _slots.At(step.line, n - 1) : _slots.At(n - 1, step.line - n);
        if (first && last) {
            const glm::vec2 along =
                onScreen(first->GetTransform()->Position(), last->GetTransform()->Position());
            places.line = LineWord(along.x, along.y);
        }
        if (step.clue != 0) {
            places.sign = where(SignOnLine(step.line, step.clue, hint.row, hint.col));
        }
        if (step.otherClue != 0) {
            // The facing pair's second sign stands at the far end from the first.
            const ClueSign* read = SignOnLine(step.line, step.clue, hint.row, hint.col);
            const ClueSign* other = nullptr;
            for (const ClueSign& sign : _signs) {
                if (&sign != read && sign.clue == step.otherClue &&
                    BoardLineOf(sign.side, sign.line, n) == step.line) {
                    other = &sign;
                }
            }
            places.otherSign = where(other);
        }
    }
    return places;
}

void GameDirector::LateUpdate() {
    // The view may have turned since the words were put: say again where the signs stand.
    RefreshHintWords();
}

} // namespace skyline
