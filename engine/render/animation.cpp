/*
 * Plays clips by sampling them onto the object's transform hierarchy. Start is the shared path of
 * both Play methods: it records the clip, writes its first pose and adds the component to the
 * runtime's AnimationPlayer. The player advances the listed animations in the Tweens phase and
 * drops those that have stopped, finished or been destroyed. _playing alone decides whether an
 * animation is playing, so Stop needs no call to the player.
 */
#include "engine/render/animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/services/runtime_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// The animations of one runtime that are playing, advanced once per frame at the tween step.
class AnimationPlayer {
public:
    explicit AnimationPlayer(Runtime& runtime) : _runtime(runtime) {
        runtime.AddHook(FramePhase::Tweens, [this] { Advance(); });
    }

    static AnimationPlayer& Current() {
        static RuntimeState<AnimationPlayer> state;
        return state.Get();
    }

    void Add(Animation& animation) {
        Ref<Animation> ref(&animation);
        // An animation restarted while listed keeps its one entry; a second would advance it twice
        // a frame.
        if (std::find(_playing.begin(), _playing.end(), ref) == _playing.end()) {
            _playing.push_back(ref);
        }
    }

private:
    void Advance() {
        const long frame = _runtime.Clock().frameCount;
        const float dt = _runtime.Clock().deltaTime;
        // Advancing writes transforms only, so the list cannot change under the walk.
        std::erase_if(_playing, [&](const Ref<Animation>& ref) {
            Animation* animation = ref.Get();
            if (!animation || !animation->IsPlaying()) {
                return true;
            }
            // An animation started this frame stays listed without advancing, so its first pose
            // lasts until the next frame.
            return animation->_startFrame != frame && !animation->Advance(dt);
        });
    }

    Runtime& _runtime;
    std::vector<Ref<Animation>> _playing; // started order
};

Animation::Animation(const Animation& other)
    : Component(other), _clip(other._clip), _clips(other._clips),
      _playAutomatically(other._playAutomatically) {}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) { _clip = std::move(clip); }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip) {
        _clips.push_back(std::move(clip));
    }
}

const std::shared_ptr<AnimationClip>& Animation::FindClip(std::string_view name) const {
    // Gives the returned reference something that outlives the call when no clip matches.
    static const std::shared_ptr<AnimationClip> none;
    if (_clip && _clip->Name() == name) {
        return _clip;
    }
    for (const auto& clip : _clips) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    return none;
}

AnimationClip* Animation::GetClip(std::string_view name) const { return FindClip(name).get(); }

bool Animation::Play() { return Start(_clip, "the default clip"); }

bool Animation::Play(std::string_view clipName) {
    return Start(FindClip(clipName), "clip '" + std::string(clipName) + "'");
}

bool Animation::Start(const std::shared_ptr<AnimationClip>& clip, std::string_view asked) {
    const std::string owner = GetGameObject() ? GetGameObject()->Name() : std::string("?");
    if (!clip) {
        LogWarning("RENDER: animation on '" + owner + "' has no " + std::string(asked) + " to play");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        LogWarning("RENDER: animation on '" + owner + "' cannot play while disabled or inactive");
        return false;
    }
    Transform* root = GetTransform();
    for (const std::string& path : clip->Paths()) {
        // A missing path is only warned about; the clip still plays.
        if (!path.empty() && !root->Find(path)) {
            LogWarning("RENDER: animation clip '" + clip->Name() + "' moves '" + path + "', which '" + owner +
                       "' does not have");
        }
    }
    _playing = clip;
    _time = 0.0f;
    _startFrame = Runtime::Current().Clock().frameCount; // between frames: the next one advances it
    clip->Sample(*root, 0.0f);
    AnimationPlayer::Current().Add(*this);
    return true;
}

void Animation::Stop() {
    _playing.reset();
    _time = 0.0f;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return _playing && _playing->Name() == clipName;
}

bool Animation::Advance(float deltaTime) {
    _time += deltaTime;
    const float length = _playing->Length();
    if (_playing->Wrap() == WrapMode::Loop) {
        // _time keeps growing across loops and only the sample wraps: at length 2, time 5 samples
        // 1. A zero length is kept from fmod, which would give NaN.
        _playing->Sample(*GetTransform(), length > 0.0f ? std::fmod(_time, length) : 0.0f);
        return true;
    }
    if (_time >= length) {
        // The last pose is sampled at exactly the length, since a frame can overshoot it, and
        // before Stop, which lets go of the clip.
        _playing->Sample(*GetTransform(), length);
        Stop();
        return false;
    }
    _playing->Sample(*GetTransform(), _time);
    return true;
}

void Animation::OnEnable() {
    // Testing _clip first avoids the warning Start would log for a component that has no default
    // clip.
    if (_playAutomatically && _clip) {
        Play();
    }
}

void Animation::Fields(FieldVisitor& visit) {
    visit("clip", _clip);
    visit("clips", _clips);
    visit("playAutomatically", _playAutomatically);
}

} // namespace engine
