// A named sound of a SoundGroup, which owns it. One sound may be heard several times at once; its state
// (position, loops left) is that of the playing that started last.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class SoundClip;
class SoundGroup;
class SoundMixer;
class Voice;

class Sound {
public:
    /// A loop count that never runs out.
    static constexpr int kEndless = -1;

    /// An empty path stands for a missing sound: it is reported when played and stays silent.
    Sound(SoundMixer& mixer, const SoundGroup& group, std::string name, std::string path);
    ~Sound();

    const std::string& name() const { return name_; }
    /// Whether the file exists and can be decoded.
    bool isPlayable();
    bool isPlaying() const { return !voices_.empty(); }
    int loopsLeft() const;
    /// Seconds into the current pass.
    double position() const;
    /// Seconds of one pass.
    double length();

    double volume() const { return volume_; }
    /// Applies to every playing of this sound, and ends a fade. May exceed 1.
    void setVolume(double volume);

    /// Plays it `loops` + 1 times over, from `start` seconds, in place of any earlier playing.
    void play(double volume = 1, double start = 0, int loops = 0);
    /// The same, on top of earlier playings.
    void playOverlapping(double volume = 1, double start = 0, int loops = 0);
    void playLoop(double volume = 1) { play(volume, 0, kEndless); }
    /// Ends every playing, without the `finished` notice.
    void stop();

    void fade(double from, double to, double milliseconds);
    void fadeAndStop(double to, double milliseconds);

    /// Sent between frames when the sound has played out.
    Signal<Sound&> finished;

private:
    friend class SoundGroup;

    struct Fade {
        double from, to, seconds;
        bool stopAtEnd;
        double elapsed = 0;
    };

    SoundClip* clip();
    /// Returns whether the last playing ended by itself.
    bool advance(double seconds);
    void advanceFade(double seconds);
    void applyVolume(double volume);
    void applyMasterVolume();

    SoundMixer& mixer_;
    const SoundGroup& group_;
    std::string name_;
    std::string path_;  ///< Emptied once it has been opened.
    std::unique_ptr<SoundClip> clip_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::optional<Fade> fade_;
    double volume_ = 1;
};

}  // namespace engine
