/*
 * Plays a clip as any number of overlapping voices and steers their volume together. The file is
 * opened on first need, each playing adds a voice, and `advance` moves the fade and the voices on
 * and drops those that have ended. A voice keeps its own volume apart from the group's master
 * volume, and its gain is the product of the two.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/Voice.h"
#include "engine/core/Faults.h"

namespace engine {

Sound::Sound(SoundMixer& mixer, const SoundGroup& group, std::string name, std::string path)
    : mixer_(mixer), group_(group), name_(std::move(name)), path_(std::move(path)) {}

Sound::~Sound() = default;

SoundClip* Sound::clip() {
    // The exchange empties the path, so the file is tried once: a failed opening leaves the clip
    // null for good.
    if (!path_.empty()) clip_ = SoundClip::open(std::exchange(path_, {}));
    return clip_.get();
}

bool Sound::isPlayable() {
    return clip() != nullptr;
}

int Sound::loopsLeft() const {
    return isPlaying() ? voices_.back()->loopsLeft() : 0;
}

double Sound::position() const {
    return isPlaying() ? voices_.back()->position() : 0;
}

double Sound::length() {
    return clip() ? clip_->length() : 0;
}

void Sound::setVolume(double volume) {
    fade_.reset();
    applyVolume(volume);
}

void Sound::play(double volume, double start, int loops) {
    stop();
    playOverlapping(volume, start, loops);
}

void Sound::playOverlapping(double volume, double start, int loops) {
    if (!clip()) {
        reportMissing("sound", name_);
        return;
    }
    fade_.reset();
    volume_ = volume;
    // A silent mixer gets a bare voice with the clip's length, so that the playing still runs its
    // time and ends.
    voices_.push_back(mixer_.isSilent() ? std::make_unique<Voice>(clip_->length(), start, loops)
                                        : clip_->play(volume * group_.masterVolume(), start, loops));
    voices_.back()->volume = volume;
}

void Sound::stop() {
    voices_.clear();
    fade_.reset();
}

void Sound::fade(double from, double to, double milliseconds) {
    applyVolume(from);
    fade_ = Fade{from, to, milliseconds / 1000, false};
}

void Sound::fadeAndStop(double to, double milliseconds) {
    // Starts from the present volume, so it takes over a running fade without a jump.
    fade_ = Fade{volume_, to, milliseconds / 1000, true};
}

bool Sound::advance(double seconds) {
    if (fade_) advanceFade(seconds);
    // Voices cleared by `stop` or by a fade's end return false here, so only a playing that ran
    // out counts as finished.
    if (!isPlaying()) return false;
    std::erase_if(voices_, [seconds](const auto& voice) { return !voice->advance(seconds); });
    return !isPlaying();
}

void Sound::advanceFade(double seconds) {
    fade_->elapsed += seconds;
    const bool over = fade_->elapsed >= fade_->seconds;
    // A fade of 0 seconds is over at once, so the division is not reached. From 1 to 0 over 2
    // seconds, 0.5 seconds in gives 0.75.
    applyVolume(over ? fade_->to : std::lerp(fade_->from, fade_->to, fade_->elapsed / fade_->seconds));
    if (!over) return;
    if (fade_->stopAtEnd) voices_.clear();
    fade_.reset();
}

void Sound::applyVolume(double volume) {
    volume_ = volume;
    for (const auto& voice : voices_) voice->volume = volume;
    applyMasterVolume();
}

void Sound::applyMasterVolume() {
    for (const auto& voice : voices_) voice->setGain(voice->volume * group_.masterVolume());
}

}  // namespace engine
