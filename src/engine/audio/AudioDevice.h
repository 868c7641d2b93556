// An open OpenAL device with its context, current while it lives. Internal to the audio engine.
#pragma once

#include <memory>
#include <span>

namespace engine {

class AudioDevice {
public:
    /// Both give null when the device cannot be opened.
    static std::unique_ptr<AudioDevice> openSpeakers();
    static std::unique_ptr<AudioDevice> openLoopback(int rate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Loopback only: mixes the next interleaved stereo samples.
    void render(std::span<float> samples);

private:
    struct Handles;

    AudioDevice();
    static std::unique_ptr<AudioDevice> start(void* device, const int* attributes);

    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
