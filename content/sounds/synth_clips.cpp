#include "content/sounds/synth_clips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace skyline::content {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kC4 = 261.63f; // the key every clip is tuned to

// Frequency of the note `semitones` above C4.
float Note(float semitones) { return kC4 * std::pow(2.0f, semitones / 12.0f); }

// Samples of `seconds` of a signal of time, scaled to a soft peak.
std::vector<int16_t> Render(float seconds, float peak, const std::function<float(float)>& signal) {
    const int frames = static_cast<int>(seconds * kSampleRate);
    std::vector<float> raw(static_cast<size_t>(frames));
    float loudest = 1e-6f;
    for (int i = 0; i < frames; ++i) {
        raw[static_cast<size_t>(i)] = signal(static_cast<float>(i) / kSampleRate);
        loudest = std::max(loudest, std::abs(raw[static_cast<size_t>(i)]));
    }
    std::vector<int16_t> samples(raw.size());
    const float fadeOut = 0.01f * kSampleRate; // no click at the end
    for (size_t i = 0; i < raw.size(); ++i) {
        const float tail = std::min(1.0f, static_cast<float>(raw.size() - 1 - i) / fadeOut);
        samples[i] = static_cast<int16_t>(std::lround(raw[i] / loudest * peak * tail * 32767.0f));
    }
    return samples;
}

// Deterministic noise in -1..1.
float Noise(float t) {
    const auto n = static_cast<unsigned>(t * kSampleRate) * 747796405u + 2891336453u;
    return static_cast<float>((n >> 9) & 0xFFFF) / 32768.0f - 1.0f;
}

float Attack(float t, float rise) { return std::min(1.0f, t / rise); }

std::vector<int16_t> Click() {
    return Render(0.06f, 0.45f, [](float t) {
        return Attack(t, 0.001f) * std::exp(-t * 90.0f) *
               (std::sin(kTau * Note(31) * t) + 0.3f * Noise(t) * std::exp(-t * 400.0f));
    });
}

std::vector<int16_t> Drag() {
    // A knock: two wooden partials that drop in pitch a touch as they ring out.
    return Render(0.16f, 0.55f, [](float t) {
        const float bend = 1.0f + 0.15f * std::exp(-t * 60.0f);
        return Attack(t, 0.002f) * (std::sin(kTau * Note(-5) * bend * t) * std::exp(-t * 32.0f) +
                                    0.5f * std::sin(kTau * Note(14) * bend * t) * std::exp(-t * 55.0f) +
                                    0.2f * Noise(t) * std::exp(-t * 250.0f));
    });
}

std::vector<int16_t> Hit() {
    return Render(0.9f, 0.6f, [](float t) {
        const float thump =
            std::sin(kTau * Note(-24) * (1.0f + 0.6f * std::exp(-t * 18.0f)) * t) * std::exp(-t * 7.0f);
        float shimmer = 0.0f;
        for (float semis : {24.0f, 28.0f, 31.0f, 36.0f}) { // C, E, G, C above
            shimmer += std::sin(kTau * Note(semis) * t + semis) * std::exp(-t * 4.0f);
        }
        return Attack(t, 0.004f) * (thump + 0.12f * shimmer * Attack(t, 0.08f));
    });
}

std::vector<int16_t> Ribbon() {
    // C E G C, each note a soft square-ish horn that overlaps the next; the last one rings.
    constexpr float step = 0.11f;
    const float notes[] = {12, 16, 19, 24};
    return Render(0.85f, 0.5f, [&](float t) {
        float sum = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const float local = t - static_cast<float>(i) * step;
            if (local < 0.0f) {
                continue;
            }
            const float f = Note(notes[i]);
            const float decay = i == 3 ? 3.0f : 9.0f;
            sum += Attack(local, 0.012f) * std::exp(-local * decay) *
                   (std::sin(kTau * f * local) + 0.3f * std::sin(kTau * 2 * f * local) +
                    0.12f * std::sin(kTau * 3 * f * local));
        }
        return sum;
    });
}

} // namespace

std::shared_ptr<engine::AudioClip> SynthesiseClip(std::string_view name) {
    std::vector<int16_t> samples;
    if (name == "Click") {
        samples = Click();
    } else if (name == "Drag") {
        samples = Drag();
    } else if (name == "Hit") {
        samples = Hit();
    } else if (name == "Ribbon") {
        samples = Ribbon();
    } else {
        return nullptr;
    }
    return engine::AudioClip::Create(std::string(name), 1, kSampleRate, std::move(samples));
}

} // namespace skyline::content
