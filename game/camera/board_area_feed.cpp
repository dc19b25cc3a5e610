/*
 * Picks one of two screen rectangles each frame and passes it on, easing between them when the
 * pick changes. `_glided` holds the state: at zero or above a glide runs, below zero the target is
 * followed directly.
 */
#include "game/camera/board_area_feed.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <algorithm>

namespace skyline {
namespace {

engine::Rect Mix(const engine::Rect& from, const engine::Rect& to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
            from.width + (to.width - from.width) * t, from.height + (to.height - from.height) * t};
}

} // namespace

void BoardAreaFeed::Update() {
    BoardFraming* framing = _framing.Get();
    const BoardArea* play = _play.Get();
    const BoardArea* city = _city.Get();
    if (!framing || !play) {
        return;
    }
    const BoardArea* area = !play->GetGameObject()->ActiveInHierarchy() && city ? city : play;
    const engine::Rect target = area->ScreenRect();
    // The first area ever framed is taken at once. The check on GlideSeconds also keeps a zero
    // from starting a glide that would divide by it.
    if (area != _framed && _framed && GlideSeconds > 0.0f) {
        _glideFrom = _shown;
        _glided = 0.0f;
    }
    _framed = area;
    if (_glided >= 0.0f) {
        _glided += engine::Time::DeltaTime();
        const float t = std::clamp(_glided / GlideSeconds, 0.0f, 1.0f);
        // Eases in and out: a quarter of the time covers about 0.16 of the way.
        _shown = Mix(_glideFrom, target, t * t * (3.0f - 2.0f * t));
        _glided = t < 1.0f ? _glided : -1.0f;
    } else {
        _shown = target;
    }
    if (_shown.width > 0.0f && _shown.height > 0.0f) {
        framing->SetBoardArea(_shown);
    }
}

void BoardAreaFeed::Fields(engine::FieldVisitor& visit) {
    visit("_framing", _framing);
    visit("_play", _play);
    visit("_city", _city);
    visit("GlideSeconds", GlideSeconds);
}

} // namespace skyline
