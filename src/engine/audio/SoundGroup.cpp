/*
 * Keeps the sounds of one group by name and passes volume changes and elapsed time on to them. It
 * only collects the sounds that end, leaving their notices to the caller.
 */
#include "engine/audio/SoundGroup.h"

namespace engine {

Sound& SoundGroup::add(const std::string& name, const std::string& path) {
    return sounds_.try_emplace(name, mixer_, *this, name, path).first->second;
}

Sound& SoundGroup::sound(std::string_view name) {
    const auto found = sounds_.find(name);
    // The string is built only for an unknown name, which is registered here, so asking again
    // returns the same Sound.
    return found != sounds_.end() ? found->second : add(std::string(name), "");
}

void SoundGroup::setVolume(double volume) {
    volume_ = volume;
    for (auto& [name, sound] : sounds_) {
        // A sound that is fading away must still stop.
        if (!sound.fade_ || !sound.fade_->stopAtEnd) sound.setVolume(volume);
    }
}

void SoundGroup::setMasterVolume(double volume) {
    masterVolume_ = volume;
    for (auto& [name, sound] : sounds_) sound.applyMasterVolume();
}

void SoundGroup::advance(double seconds, std::vector<Sound*>& finished) {
    for (auto& [name, sound] : sounds_) {
        if (sound.advance(seconds)) finished.push_back(&sound);
    }
}

}  // namespace engine
