#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Faults.h"
#include "engine/storage/Files.h"

namespace engine {

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<SoundFile> sound(new SoundFile);
    std::string whyNot;
    const int file = files::openChecked(path, limits::kMusic, whyNot);
    if (file < 0) {
        reportSkipped(path, whyNot);
        return nullptr;
    }
    sound->file_ = sf_open_fd(file, SFM_READ, &info, /*close_desc=*/SF_TRUE);
    if (!sound->file_) {
        reportSkipped(path, sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) {
        reportSkipped(path, "not a mono or stereo sound");
        return nullptr;
    }
    sound->channels_ = info.channels;
    sound->rate_ = info.samplerate;
    sound->frames_ = info.frames;
    return sound;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

std::size_t SoundFile::read(std::span<float> samples) {
    const sf_count_t frames = sf_readf_float(file_, samples.data(), std::ssize(samples) / channels_);
    return static_cast<std::size_t>(std::max<sf_count_t>(frames, 0) * channels_);
}

void SoundFile::seek(double seconds) {
    sf_seek(file_, std::clamp<sf_count_t>(static_cast<sf_count_t>(seconds * rate_), 0, frames_), SEEK_SET);
}

}  // namespace engine
