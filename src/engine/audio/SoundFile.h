// An open sound file that is decoded piece by piece. Internal to the audio engine.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace engine {

class SoundFile {
public:
    /// Null, with the reason reported, when the file is no WAV, Ogg or MP3 sound of one or two channels at a rate that
    /// a sound has, or its header claims more sound than its bytes can hold.
    static std::unique_ptr<SoundFile> open(const std::string& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    std::int64_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / rate_; }

    /// Fills as much of `samples` as the file has left, interleaved, and returns how many it wrote.
    std::size_t read(std::span<float> samples);
    void seek(double seconds);

private:
    SoundFile() = default;

    sf_private_tag* file_ = nullptr;
    int channels_ = 1;
    int rate_ = 1;
    std::int64_t frames_ = 0;
};

}  // namespace engine
