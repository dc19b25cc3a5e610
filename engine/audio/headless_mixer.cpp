#include "engine/audio/headless_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double Now() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Clock().time : 0.0;
}

// Sample frames played since `start`, to the nearest frame: the finest step a real device has, and
// what keeps a clip's end from hanging on the rounding of summed frame times.
long FramesSince(double start, const AudioClip& clip) {
    return std::lround((Now() - start) * clip.Frequency());
}

} // namespace

const HeadlessMixer::ChannelState* HeadlessMixer::Find(Channel channel) const {
    if (channel < 0 || channel >= static_cast<Channel>(_channels.size()) || !_channels[channel].inUse) {
        return nullptr;
    }
    return &_channels[channel];
}

HeadlessMixer::ChannelState* HeadlessMixer::Find(Channel channel) {
    return const_cast<ChannelState*>(std::as_const(*this).Find(channel));
}

Mixer::Channel HeadlessMixer::AcquireChannel() {
    auto free =
        std::find_if(_channels.begin(), _channels.end(), [](const ChannelState& c) { return !c.inUse; });
    if (free == _channels.end()) {
        free = _channels.insert(_channels.end(), ChannelState{});
    }
    *free = ChannelState{};
    free->inUse = true;
    return static_cast<Channel>(free - _channels.begin());
}

void HeadlessMixer::ReleaseChannel(Channel channel) {
    if (ChannelState* c = Find(channel)) {
        *c = ChannelState{};
    }
}

void HeadlessMixer::Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    ChannelState* c = Find(channel);
    if (!c) {
        return;
    }
    _plays.push_back({clip ? clip->Name() : std::string(), volume, Now()});
    c->playing = clip != nullptr;
    c->clip = std::move(clip);
    c->loop = loop;
    c->volume = volume;
    c->start = Now();
}

void HeadlessMixer::Stop(Channel channel) {
    if (ChannelState* c = Find(channel)) {
        c->playing = false;
    }
}

void HeadlessMixer::SetVolume(Channel channel, float volume) {
    if (ChannelState* c = Find(channel)) {
        c->volume = volume;
    }
}

void HeadlessMixer::SetLoop(Channel channel, bool loop) {
    ChannelState* c = Find(channel);
    if (!c || c->loop == loop) {
        return;
    }
    if (!IsPlaying(channel)) {
        c->playing = false; // a pass that has ended stays ended, whatever the loop flag becomes
    } else if (c->loop) {
        // Leaving a loop: the pass under way plays to its end, so the start moves to where it began.
        const long frames = c->clip->SampleFrames();
        const long played = FramesSince(c->start, *c->clip);
        const long intoPass = frames > 0 ? played % frames : 0;
        c->start = Now() - static_cast<double>(intoPass) / c->clip->Frequency();
        c->playing = frames > 0;
    }
    c->loop = loop;
}

bool HeadlessMixer::IsPlaying(Channel channel) const {
    const ChannelState* c = Find(channel);
    if (!c || !c->playing) {
        return false;
    }
    return c->loop || FramesSince(c->start, *c->clip) < c->clip->SampleFrames();
}

int HeadlessMixer::ChannelsInUse() const {
    return static_cast<int>(
        std::count_if(_channels.begin(), _channels.end(), [](auto& c) { return c.inUse; }));
}

int HeadlessMixer::ChannelsPlaying() const {
    int playing = 0;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        playing += IsPlaying(static_cast<Channel>(i)) ? 1 : 0;
    }
    return playing;
}

float HeadlessMixer::Volume(Channel channel) const {
    const ChannelState* c = Find(channel);
    return c ? c->volume : 0.0f;
}

} // namespace engine
