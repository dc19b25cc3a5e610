// The lobby's background: one effect object shown at a time, each for its own interval, in list
// order, round and round for as long as the lobby is open. The effects are scene objects; the
// player only switches them on and off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

#include <vector>

namespace skyline {

class LobbyBgPlayer : public engine::Component {
public:
    struct EffectCell {
        engine::Ref<engine::GameObject> BgEffect;
        float Interval = 0.0f; // seconds shown
    };

    // Set by the scene builder, in play order.
    std::vector<EffectCell> _bgEffectCells;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;

private:
    // One turn: shows the cell at `index` alone, waits its interval, then hands over to a new run for
    // the next cell. Each run ends with this component, so the chain does too.
    engine::Sequence IPlayBG(int index);
};

} // namespace skyline
