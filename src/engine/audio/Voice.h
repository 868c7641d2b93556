// A sound's data and one playing of it. Internal to the audio engine; a Sound owns both.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// One playing. By itself it is silent and only keeps time; the audible kinds add an OpenAL source.
class Voice {
public:
    Voice(double length, double start, int loops) : length_(length), position_(start), loopsLeft_(loops) {}
    virtual ~Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    double position() const { return position_; }
    int loopsLeft() const { return loopsLeft_; }

    /// Returns whether it is still playing.
    virtual bool advance(double seconds);
    virtual void setGain(double /*gain*/) {}

    double volume = 1;  ///< Before the group's master volume.

private:
    double length_;
    double position_;
    int loopsLeft_;
};

/// A short sound is decoded once, when it is first heard, and kept; a long one is streamed from its file.
class SoundClip {
public:
    /// Null when the file cannot be decoded.
    static std::unique_ptr<SoundClip> open(const std::string& path);
    SoundClip(std::string path, double length) : path_(std::move(path)), length_(length) {}
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    double length() const { return length_; }
    /// Needs an open device. The voice must not outlive the clip.
    std::unique_ptr<Voice> play(double gain, double start, int loops);

private:
    std::string path_;
    double length_;
    unsigned buffer_ = 0;
};

}  // namespace engine
