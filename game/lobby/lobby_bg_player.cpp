/*
 * Plays the background as a chain of coroutines: Start launches the first turn, and each turn
 * switches every effect off, switches its own on, waits, and starts the next turn before it ends.
 */
#include "game/lobby/lobby_bg_player.h"

#include "engine/core/log.h"

namespace skyline {

void LobbyBgPlayer::Start() {
    if (_bgEffectCells.empty()) {
        engine::LogWarning("LOBBY: no background effects are set; the background stays still");
        return;
    }
    StartCoroutine(IPlayBG(0));
}

engine::Sequence LobbyBgPlayer::IPlayBG(int index) {
    for (const EffectCell& cell : _bgEffectCells) {
        if (engine::GameObject* effect = cell.BgEffect.Get()) {
            effect->SetActive(false);
        }
    }
    const EffectCell& shown = _bgEffectCells[static_cast<std::size_t>(index)];
    if (engine::GameObject* effect = shown.BgEffect.Get()) {
        effect->SetActive(true);
    }
    // Read now: nothing of the list is held across the wait.
    const double interval = shown.Interval;
    co_await engine::WaitForSeconds{interval};
    // The size is read after the wait: three cells go 0, 1, 2, 0, and a single cell simply follows
    // itself.
    const int next = index + 1 >= static_cast<int>(_bgEffectCells.size()) ? 0 : index + 1;
    StartCoroutine(IPlayBG(next));
}

void LobbyBgPlayer::Fields(engine::FieldVisitor& visit) { visit("_bgEffectCells", _bgEffectCells); }

} // namespace skyline
