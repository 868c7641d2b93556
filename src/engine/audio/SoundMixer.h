// The sound output and its named groups. Whoever owns the mixer calls `update` between frames.
// Without a device, sounds still run their course in silence, so the game behaves the same.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundGroup.h"

namespace engine {

class AudioDevice;

class SoundMixer {
public:
    enum class Output {
        Speakers,  ///< Falls back to `Silent` when the machine has no device.
        Loopback,  ///< Mixed only on `render`.
        Silent,
    };
    static constexpr int kLoopbackRate = 44100;

    /// What a mixer opens unless told otherwise. Programs that run unattended choose `Silent`.
    inline static Output defaultOutput = Output::Speakers;

    explicit SoundMixer(Output output = defaultOutput);
    ~SoundMixer();

    /// Made at the first request.
    SoundGroup& group(const std::string& name);

    /// Feeds the streams, runs the fades and sends the end notices, by the time passed on the engine's clock.
    void update();
    /// Loopback only: runs for that long and returns the mix as interleaved stereo samples.
    std::vector<float> render(double seconds);
    /// Loopback only: the mix of the next stretch of that length as `update` runs it, as interleaved stereo samples.
    std::vector<float> capture(double seconds);

    bool isSilent() const { return !device_; }

private:
    void advance(double seconds);

    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, SoundGroup, std::less<>> groups_;
    double lastUpdateMs_;
};

}  // namespace engine
