// Sounds that share a volume control. The SoundMixer owns its groups; a group owns its sounds, which keep their
// addresses for the group's life.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

class SoundGroup {
public:
    explicit SoundGroup(SoundMixer& mixer) : mixer_(mixer) {}

    /// Registers the file under a name; a name that is already there stays as it is. Nothing is decoded yet.
    Sound& add(const std::string& name, const std::string& path);
    /// A name that was never added gives a missing sound.
    Sound& sound(std::string_view name);

    /// The value last written. Writing it overwrites the volume of each of the group's sounds.
    double volume() const { return volume_; }
    void setVolume(double volume);

    /// Multiplies every sound's own volume.
    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);

private:
    friend class SoundMixer;

    /// Appends the sounds that played out to `finished`.
    void advance(double seconds, std::vector<Sound*>& finished);

    SoundMixer& mixer_;
    std::map<std::string, Sound, std::less<>> sounds_;
    double volume_ = 1;
    double masterVolume_ = 1;
};

}  // namespace engine
