// Animation: plays animation clips on its object (and the descendants the clips name). Play()
// plays the default clip; Play(name) one of its clips by name. A clip advances in game time at
// frame step 5, with the tweens: one started during a frame shows its first keys at once and first
// advances on the next frame. Disabling the component or deactivating its object stops it where it
// stands.
#pragma once

#include "engine/core/component.h"
#include "engine/render/animation_clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationPlayer;

class Animation final : public Component {
public:
    Animation() = default;
    // A copy (Instantiate) has the clips, not the playing state.
    Animation(const Animation& other);

    // The default clip.
    [[nodiscard]] const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    // More clips to play by name; the default clip is always playable by its name too.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    [[nodiscard]] AnimationClip* GetClip(std::string_view name) const;
    // Plays the default clip whenever the object becomes active (and the component enabled).
    [[nodiscard]] bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // From the start, replacing whatever was playing. False, with one warning line, without such a
    // clip or while the component is disabled or its object inactive. A clip path that names no
    // object below this one is warned about once per play.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _playing != nullptr; }
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;
    // Seconds since the playing clip started (0 when none plays).
    [[nodiscard]] float Time() const { return _time; }

    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AnimationPlayer;

    // The default clip if it has the name, else the first added clip that has it; null without one.
    [[nodiscard]] const std::shared_ptr<AnimationClip>& FindClip(std::string_view name) const;
    bool Start(const std::shared_ptr<AnimationClip>& clip, std::string_view asked);
    // One frame's advance; false once a clip that plays once has reached its end.
    bool Advance(float deltaTime);

    std::shared_ptr<AnimationClip> _clip;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    bool _playAutomatically = false;
    std::shared_ptr<AnimationClip> _playing;
    float _time = 0.0f;
    long _startFrame = 0;
};

} // namespace engine
