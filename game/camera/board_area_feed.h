// BoardAreaFeed: hands the board's framing the area the screen's layout leaves for the board
// (BoardArea), each frame, so the board follows the layout of every screen shape; once that area is
// hidden (the HUD goes when the city stands) the city's area takes over, above the result sheet, and
// the framing glides there instead of jumping. Runs in Update, before the framing's LateUpdate.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/screen.h"
#include "game/camera/board_area.h"
#include "game/camera/board_framing.h"

namespace skyline {

class BoardAreaFeed : public engine::Component {
public:
    engine::Ref<BoardFraming> _framing;
    engine::Ref<BoardArea> _play;
    engine::Ref<BoardArea> _city; // optional: framed while `_play` is not active
    float GlideSeconds = 0.6f;    // from one area to the other; a new screen shape is framed at once

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    const BoardArea* _framed = nullptr; // the area handed over last frame, compared only
    engine::Rect _shown{};              // the rectangle handed over last frame
    engine::Rect _glideFrom{};
    float _glided = -1.0f; // seconds into the glide under way; below 0 none
};

} // namespace skyline
