/*
 * Opens the chosen output and moves its groups of sounds through time. `update` takes the elapsed
 * time from the clock, `render` from the samples it mixes; both end in `advance`, which also sends
 * the notices of sounds that ended.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>
#include <span>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"

namespace engine {

namespace {

std::unique_ptr<AudioDevice> openDevice(SoundMixer::Output output) {
    switch (output) {
        case SoundMixer::Output::Speakers: return AudioDevice::openSpeakers();
        case SoundMixer::Output::Loopback: return AudioDevice::openLoopback(SoundMixer::kLoopbackRate);
        case SoundMixer::Output::Silent: break;
    }
    return nullptr;
}

}  // namespace

SoundMixer::SoundMixer(Output output) : device_(openDevice(output)), lastUpdateMs_(Clock::milliseconds()) {}

// Defined here because the header only forward-declares AudioDevice. The groups, declared after
// `device_`, are destroyed while it is still there.
SoundMixer::~SoundMixer() = default;

SoundGroup& SoundMixer::group(const std::string& name) {
    return groups_.try_emplace(name, *this).first->second;
}

void SoundMixer::update() {
    const double now = Clock::milliseconds();
    advance((now - std::exchange(lastUpdateMs_, now)) / 1000);
}

std::vector<float> SoundMixer::render(double seconds) {
    constexpr size_t kChannels = 2;
    constexpr size_t kSamplesPerFrame = kLoopbackRate / 60 * kChannels;

    std::vector<float> mix(static_cast<size_t>(seconds * kLoopbackRate) * kChannels);
    // Mixing in steps of 1/60 second lets the sounds move on in between: half a second is 44100
    // samples, so 30 pieces of 1470.
    for (size_t done = 0; done < mix.size(); done += kSamplesPerFrame) {
        const auto samples = std::span(mix).subspan(done, std::min(kSamplesPerFrame, mix.size() - done));
        if (device_) device_->render(samples);
        advance(static_cast<double>(samples.size()) / kChannels / kLoopbackRate);
    }
    return mix;
}

std::vector<float> SoundMixer::capture(double seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * kLoopbackRate) * 2);
    if (device_) device_->render(mix);
    return mix;
}

void SoundMixer::advance(double seconds) {
    std::vector<Sound*> finished;
    for (auto& [name, group] : groups_) group.advance(seconds, finished);
    // Sent once all groups have moved, so no handler runs in the middle of the walk over the
    // sounds.
    for (Sound* sound : finished) sound->finished.emit(*sound);
}

}  // namespace engine
