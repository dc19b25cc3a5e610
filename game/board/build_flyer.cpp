/*
 * Start switches the flyers off and registers Fly for the city's completion; Fly then draws from
 * the list without putting back until the amount is used up.
 */
#include "game/board/build_flyer.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/flow/game_mgr.h"

#include <string>

namespace skyline {

void BuildFlyer::Start() {
    for (const engine::Ref<engine::GameObject>& flyer : _flyers) {
        if (engine::GameObject* object = flyer.Get()) {
            object->SetActive(false);
        }
    }
    engine::Ref<BuildFlyer> self(this);
    GameMgr::Instance()->OnCreateCityComplete.Add([self] {
        if (BuildFlyer* flyers = self.Get()) {
            flyers->Fly();
        }
    });
}

void BuildFlyer::Fly() {
    // The cap keeps the loop below from drawing out of an empty list.
    if (_amount > static_cast<int>(_flyers.size())) {
        engine::LogWarning("BOARD: " + std::to_string(_amount) + " flyers to launch but only " +
                           std::to_string(_flyers.size()) + " to launch; every one goes");
        _amount = static_cast<int>(_flyers.size());
    }
    while (_amount > 0) {
        const auto pick =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_flyers.size())));
        // An entry whose object is gone still uses up one of the amount but is not counted as
        // launched.
        if (engine::GameObject* flyer = _flyers[pick].Get()) {
            flyer->SetActive(true);
            ++_launched;
        }
        // Taken out of the list, so no flyer is drawn twice.
        _flyers.erase(_flyers.begin() + static_cast<std::ptrdiff_t>(pick));
        --_amount;
    }
}

void BuildFlyer::Fields(engine::FieldVisitor& visit) {
    visit("_flyers", _flyers);
    visit("_amount", _amount);
}

} // namespace skyline
