/*
 * Plays clips through OpenAL and keeps the time of each playing. `SoundClip::play` picks a
 * KeptVoice on the clip's shared buffer for sounds of up to three seconds, a StreamedVoice with
 * its own open file for longer ones, or a plain silent Voice when the file does not open. Each
 * voice moves its clock in `Voice::advance`, but the audible kinds let the OpenAL source decide
 * when they have ended. `advance` has to be called steadily, since it also refills the streams.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundFile.h"

namespace engine {

namespace {

constexpr double kLongestKeptSeconds = 3;
constexpr float kMaxGain = 4;
// Two seconds in hand ride out a stalled frame, and refilling one piece takes well under a millisecond.
constexpr double kPieceSeconds = 0.125;
constexpr int kPieceCount = 16;
constexpr int kPiecesPerFrame = 4;

// OpenAL copies the samples, so the caller may reuse its memory for the next piece at once.
void upload(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.rate());
}

/// An OpenAL source at the listener. When the device has run out of them it is id 0, which never plays.
class Source {
public:
    Source() {
        alGenSources(1, &id_);
        alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
        // The default maximum is 1, which would cut off any amplification; with this, a gain of 2
        // is heard as 2 and a gain of 6 as 4.
        alSourcef(id_, AL_MAX_GAIN, kMaxGain);
    }
    ~Source() { close(); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    operator ALuint() const { return id_; }
    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id_, property, &value);
        return value;
    }
    bool playing() const { return get(AL_SOURCE_STATE) == AL_PLAYING; }
    void close() {
        if (id_) alDeleteSources(1, &id_);
        id_ = 0;
    }

private:
    ALuint id_ = 0;
};

class AudibleVoice : public Voice {
public:
    using Voice::Voice;

    void setGain(double gain) override { alSourcef(source, AL_GAIN, static_cast<float>(std::max(gain, 0.0))); }

protected:
    Source source;
};

class KeptVoice final : public AudibleVoice {
public:
    KeptVoice(ALuint buffer, double length, double gain, double start, int loops) : AudibleVoice(length, start, loops) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loops != 0);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(start));
        setGain(gain);
        alSourcePlay(source);
    }

    bool advance(double seconds) override {
        Voice::advance(seconds);
        // No repeats are left, so the current pass is the last. Clearing the flag does not stop
        // the source; it plays on to the end of the data.
        if (loopsLeft() == 0) alSourcei(source, AL_LOOPING, AL_FALSE);
        return source.playing();
    }
};

class StreamedVoice final : public AudibleVoice {
public:
    StreamedVoice(std::unique_ptr<SoundFile> file, double gain, double start, int loops)
        : AudibleVoice(file->seconds(), start, loops),
          file_(std::move(file)),
          samples_(static_cast<size_t>(std::ceil(kPieceSeconds * file_->rate())) * file_->channels()),
          rewindsLeft_(loops) {
        // All 16 buffers live as long as the voice and circulate between `spare_` and the source's
        // queue. At 44100 Hz in stereo a piece is 5513 frames, or 11026 samples.
        alGenBuffers(kPieceCount, buffers_.data());
        spare_.assign(buffers_.begin(), buffers_.end());
        if (start > 0) file_->seek(start);
        setGain(gain);
        feed();
    }
    ~StreamedVoice() override {
        // OpenAL refuses to delete buffers that a source still holds, and the base class would
        // release the source only after this body.
        source.close();
        alDeleteBuffers(kPieceCount, buffers_.data());
    }

    bool advance(double seconds) override {
        Voice::advance(seconds);
        feed();
        return source.get(AL_BUFFERS_QUEUED) > 0;
    }

private:
    void feed() {
        // Asked before the played pieces are taken back, because a restart replays all that the source still holds.
        const bool ranDry = !source.playing();
        for (int played = source.get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &spare_.emplace_back());
        }
        // At most four pieces, half a second of sound, are decoded per call, so the full two
        // seconds build up over several calls and no single one stalls the frame.
        for (int queued = 0; queued < kPiecesPerFrame && !spare_.empty(); ++queued) {
            const size_t count = decodePiece();
            if (count == 0) break;
            upload(spare_.back(), *file_, std::span(samples_).first(count));
            alSourceQueueBuffers(source, 1, &spare_.back());
            spare_.pop_back();
        }
        if (ranDry) alSourcePlay(source);
    }

    size_t decodePiece() {
        const size_t count = file_->read(samples_);
        // The end of the file shows only as an empty read. With `loops` at 2 the file is rewound
        // twice and heard three times. This count runs ahead of `loopsLeft()`, because pieces are
        // decoded before they are heard.
        if (count > 0 || rewindsLeft_ == 0) return count;
        if (rewindsLeft_ != Sound::kEndless) --rewindsLeft_;
        file_->seek(0);
        return file_->read(samples_);
    }

    std::unique_ptr<SoundFile> file_;
    std::vector<float> samples_;
    std::array<ALuint, kPieceCount> buffers_{};
    std::vector<ALuint> spare_;
    int rewindsLeft_;
};

}  // namespace

bool Voice::advance(double seconds) {
    position_ += seconds;
    // A step may cross the end more than once. With length 2, position 1.5 and one loop left, a
    // step of 1 gives 2.5: one pass, no loops left, position 0.5. Another step of 2 gives one pass
    // again, more than the 0 left, so the voice ends with its position at 2.
    const double passes = std::floor(position_ / length_);
    if (loopsLeft_ != Sound::kEndless) {
        if (passes > loopsLeft_) {
            position_ = length_;
            loopsLeft_ = 0;
            return false;
        }
        loopsLeft_ -= static_cast<int>(passes);
    }
    position_ -= passes * length_;
    return true;
}

std::unique_ptr<SoundClip> SoundClip::open(const std::string& path) {
    const auto file = SoundFile::open(path);
    return file ? std::make_unique<SoundClip>(path, file->seconds()) : nullptr;
}

SoundClip::~SoundClip() {
    if (buffer_) alDeleteBuffers(1, &buffer_);
}

std::unique_ptr<Voice> SoundClip::play(double gain, double start, int loops) {
    if (!buffer_) {
        auto file = SoundFile::open(path_);
        // The plain Voice still runs for the known length, so the sound ends on time though
        // nothing is heard.
        if (!file) return std::make_unique<Voice>(length_, start, loops);
        if (file->seconds() > kLongestKeptSeconds) {
            return std::make_unique<StreamedVoice>(std::move(file), gain, start, loops);
        }
        std::vector<float> samples(static_cast<size_t>(file->frames()) * file->channels());
        // Trims the buffer to what was really decoded, which may be less than the frame count
        // announced.
        samples.resize(file->read(samples));
        alGenBuffers(1, &buffer_);
        upload(buffer_, *file, samples);
    }
    return std::make_unique<KeptVoice>(buffer_, length_, gain, start, loops);
}

}  // namespace engine
