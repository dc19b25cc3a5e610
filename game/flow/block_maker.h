// Makes a generated block (the day's, or an endless one) between frames and then plays it: each
// frame's Update gives the generator one slice of time, so no frame takes much longer than the
// usual while a 6 x 6 block is made; once made, the data manager plays it and the play scene loads.
//
// It lives on the data manager's object, which survives scene changes, so a block asked for in the
// lobby or in the play scene (the next endless block) is finished whatever scene is loaded.
#pragma once

#include "game/data/played_block.h"
#include "game/util/scene_singleton.h"
#include "puzzle/generator.h"

#include <chrono>
#include <optional>

namespace skyline {

class BlockMaker : public SceneSingleton<BlockMaker> {
public:
    // The generator's share of a frame; its pieces are a few milliseconds at most, so a frame ends
    // within about this much plus one piece.
    static constexpr std::chrono::milliseconds Slice{4};

    // Starts making the block, in place of one under way; an endless choice the game cannot show is
    // refused with one line.
    void Make(const BlockRequest& request);
    // Drops the block under way: the player chose to play something else.
    void Cancel() { _generation.reset(); }
    [[nodiscard]] bool Busy() const { return _generation.has_value(); }
    // The block being made, while Busy().
    [[nodiscard]] const BlockRequest& Request() const { return _request; }

protected:
    void Update() override;

private:
    BlockRequest _request;
    std::optional<puzzle::StageGeneration> _generation;
};

} // namespace skyline
