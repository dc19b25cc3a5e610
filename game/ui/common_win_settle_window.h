// A result window that pops its stars one after another. Each opening shows every star unpopped
// again and starts from the first; hiding the window ends the chain, leaving later stars unplayed.
// A win window can also show the run just finished and the stage's best, and pop only the stars
// the solve earned, the others staying empty.
#pragma once

#include "engine/ui/text.h"
#include "game/data/best_times.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/render/animation.h"
#include "game/ui/window_base.h"

#include <vector>

namespace skyline {

class CommonWinSettleWindow : public WindowBase {
public:
    // Set on the template, in popping order; each plays its default clip.
    std::vector<engine::Ref<engine::Animation>> _starAnims;
    float _starPopInterval = 0.35f;     // seconds between two stars
    engine::Ref<engine::Text> _runText; // optional: the run and the best, two lines

    void Open(std::function<void()> onClose) override;

    // Pops the star at `index`, waits one interval, then starts the chain for the next star.
    engine::Sequence IPopStars(int index);

    // "Time 1:07 · 14 moves" and "Best 1:05 · 12 moves"; either line is left out when there is none.
    void ShowRun(const std::optional<StageRun>& run, const std::optional<StageRun>& best);
    // Pops only the first `stars` stars from now on (every star until this is called).
    void ShowStars(int stars) { _starsEarned = stars; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    // Puts every star back where its clip begins.
    void ResetStars();

    int _starsEarned = -1; // below 0: all of them
};

} // namespace skyline
