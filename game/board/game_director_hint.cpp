// Hints: the next cell that reasoning from the signs settles, shown on the board and in words.
// A hint only shows; the player still makes the move.
#include "game/board/game_director.h"

#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"

#include <string>

namespace skyline {

bool GameDirector::ShowHint() {
    HideHint();
    const cfg::Stage* stage = PlayingStage();
    if (!stage || _slots.Size() == 0 || !HistoryOpen()) {
        return false;
    }
    _hint = NextHint(*stage, Heights());
    engine::Text* text = _hintText.Get();
    if (!_hint) {
        if (text) {
            text->SetText("No hint: the signs settle no further cell by reasoning alone");
        }
        return false;
    }
    ++_hintsShown;
    if (text) {
        text->SetText("Row " + std::to_string(_hint->row + 1) + ", column " + std::to_string(_hint->col + 1) +
                      " holds " + std::to_string(_hint->height) + ": " + _hint->reason);
    }
    engine::GameObject* marker = _hintMarker.Get();
    Slot* slot = _slots.At(_hint->row, _hint->col);
    if (marker && slot) {
        marker->GetTransform()->SetParent(slot->GetTransform(), false);
        if (auto* number = marker->GetComponentInChildren<engine::TextMesh>(true)) {
            number->SetText(std::to_string(_hint->height));
        }
        marker->SetActive(true);
    }
    return true;
}

void GameDirector::HideHint() {
    _hint.reset();
    if (engine::GameObject* marker = _hintMarker.Get()) {
        marker->SetActive(false);
    }
    if (engine::Text* text = _hintText.Get()) {
        text->SetText("");
    }
}

} // namespace skyline
