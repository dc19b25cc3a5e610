// Flying decorations of the finished city: hidden while the board is played, and a random choice
// of `_amount` of them switched on when the city is complete. How a flyer moves once it is on is
// its own scene animation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <vector>

namespace skyline {

class BuildFlyer : public engine::Component {
public:
    // Set by the scene builder.
    std::vector<engine::Ref<engine::GameObject>> _flyers; // the ones not yet launched
    int _amount = 0;                                      // how many are still to be launched

    // Listener of OnCreateCityComplete: launches `_amount` different flyers at random; with fewer
    // flyers than that, every one, with a warning. `_amount` ends at 0.
    void Fly();

    // How many flyers Fly has switched on.
    [[nodiscard]] int LaunchedCount() const { return _launched; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;

private:
    int _launched = 0;
};

} // namespace skyline
