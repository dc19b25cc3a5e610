/*
 * Once a frame, late in it, one answer is worked out for the whole board and handed to the piece
 * in every filled slot; ShowNumeral leaves a piece alone that is already in that state.
 */
#include "game/board/block_numbers.h"

#include "engine/services/player_prefs.h"
#include "game/board/game_director.h"

namespace skyline {

bool BlockNumbers::On() { return engine::PlayerPrefs::GetInt(Key, 1) != 0; }

void BlockNumbers::SetOn(bool on) {
    engine::PlayerPrefs::SetInt(Key, on ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void BlockNumbers::LateUpdate() {
    const GameDirector* director = _director.Get();
    if (!director) {
        return;
    }
    const engine::GameObject* plan = _planView.Get();
    // An active plan settles it before the setting is looked up; otherwise the setting is read
    // afresh each frame.
    const bool shown = (plan && plan->ActiveInHierarchy()) || On();
    const SlotGrid& slots = director->Slots();
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            if (const Slot* slot = slots.At(row, column); slot && slot->Building) {
                slot->Building->ShowNumeral(shown);
            }
        }
    }
}

void BlockNumbers::Fields(engine::FieldVisitor& visit) {
    visit("_director", _director);
    visit("_planView", _planView);
}

} // namespace skyline
