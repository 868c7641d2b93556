#include "engine/audio/SoundFile.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <mpg123.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/core/Faults.h"
#include "engine/storage/Files.h"

// The sound library decodes MP3 through another, which writes what it makes of a damaged stream straight on stderr
// and which the sound library does not ask to be quiet. Its decoders are made here, quiet, so that a file's trouble
// is said once, in the game's own line.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
    using Make = mpg123_handle* (*)(const char*, int*);
    using Set = int (*)(mpg123_handle*, int, long, double);
    static const auto make = reinterpret_cast<Make>(::dlsym(RTLD_NEXT, "mpg123_new"));
    static const auto set = reinterpret_cast<Set>(::dlsym(RTLD_NEXT, "mpg123_param2"));
    if (!make || !set) {
        if (error) *error = MPG123_ERR;
        return nullptr;
    }
    mpg123_handle* decoderMade = make(decoder, error);
    if (decoderMade) set(decoderMade, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    return decoderMade;
}

namespace engine {
namespace {

/// The rates that a sound may have: the game's own are 44,100 Hz. A piece of a streamed sound is sized from its rate.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
/// What a compressed sound can be squeezed to at most, in frames for each byte of the file, silence included: the
/// game's own hold 7 at most.
constexpr double kMostFramesPerByte = 1024;
/// Zero bytes that an MP3 may have between its tag and its first frame.
constexpr std::size_t kMostPadding = 1 << 16;

std::string bytesAt(int file, off_t at, std::size_t count) {
    std::string bytes(count, '\0');
    const ssize_t got = ::pread(file, bytes.data(), count, at);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

unsigned byteOf(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// The length in bytes of the MPEG audio frame whose header the bytes begin with, or 0 where they begin none: the sync
/// bits, then a version, a layer, a bit rate and a rate that exist.
std::size_t mpegFrameLength(std::string_view bytes) {
    // In kbit/s, by the bit rate's index: for MPEG-1 layers I, II and III, then for MPEG-2 layer I, and II and III.
    constexpr std::array<std::array<int, 15>, 5> kBitRates{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    }};
    constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    if (bytes.size() < 4 || byteOf(bytes, 0) != 0xFF || (byteOf(bytes, 1) & 0xE0) != 0xE0) return 0;
    // 3 for MPEG-1, 2 for MPEG-2 and 0 for MPEG-2.5; the layer's bits count down from 3 for layer I.
    const unsigned version = byteOf(bytes, 1) >> 3 & 3;
    const unsigned layerBits = byteOf(bytes, 1) >> 1 & 3;
    const unsigned bitRateIndex = byteOf(bytes, 2) >> 4;
    const unsigned rateIndex = byteOf(bytes, 2) >> 2 & 3;
    const unsigned padding = byteOf(bytes, 2) >> 1 & 1;
    // A free bit rate gives no length to check.
    if (version == 1 || layerBits == 0 || bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3) return 0;
    const bool first = version == 3;
    const unsigned layer = 4 - layerBits;
    const std::size_t table = first ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bitRate = 1000L * kBitRates[table][bitRateIndex];
    const long rate = kRates[rateIndex] >> (first ? 0 : version == 2 ? 1 : 2);
    if (layer == 1) return static_cast<std::size_t>((12 * bitRate / rate + padding) * 4);
    const long perFrame = layer == 3 && !first ? 72 : 144;
    return static_cast<std::size_t>(perFrame * bitRate / rate + padding);
}

/// Two frames one after the other, as a decoder wants before it takes a file for MPEG audio.
bool startsMpegFrames(std::string_view bytes) {
    const std::size_t length = mpegFrameLength(bytes);
    return length > 0 && length < bytes.size() && mpegFrameLength(bytes.substr(length)) > 0;
}

/// Whether the file begins as a WAV, an Ogg or an MP3 sound does, so that the decoders see no other file: one of
/// them writes its own lines on stderr about a file that it cannot make out. An MP3 may begin with a tag.
bool looksLikeSound(int file) {
    constexpr std::size_t kHead = 12;
    constexpr std::size_t kTagHead = 10;
    constexpr unsigned kTagFooter = 0x10;
    const std::string head = bytesAt(file, 0, kHead);
    if (head.starts_with("OggS") || (head.starts_with("RIFF") && head.size() == kHead && head.substr(8) == "WAVE")) {
        return true;
    }
    off_t frameAt = 0;
    if (head.starts_with("ID3") && head.size() >= kTagHead) {
        // Its length is written in four bytes of seven bits each.
        off_t length = 0;
        for (std::size_t i = 6; i < kTagHead; ++i) length = length << 7 | (byteOf(head, i) & 0x7F);
        frameAt = static_cast<off_t>(kTagHead) + length + ((byteOf(head, 5) & kTagFooter) ? kTagHead : 0);
    }
    const std::string after = bytesAt(file, frameAt, kMostPadding);
    const std::size_t first = after.find_first_not_of('\0');
    return first != std::string::npos && startsMpegFrames(std::string_view(after).substr(first));
}

/// The fewest bits that a frame of the sound takes in its file: exactly so for plain samples.
double leastBitsPerFrame(const SF_INFO& info) {
    const auto samples = [&](int bits) { return 1.0 * bits * info.channels; };
    switch (info.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_ULAW:
        case SF_FORMAT_ALAW: return samples(8);
        case SF_FORMAT_PCM_16: return samples(16);
        case SF_FORMAT_PCM_24: return samples(24);
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT: return samples(32);
        case SF_FORMAT_DOUBLE: return samples(64);
        default: return 8 / kMostFramesPerByte;
    }
}

/// Why the sound that the header describes is not played, or nothing: checked before any buffer is sized from it.
std::string refusalOf(const SF_INFO& info, off_t fileBytes) {
    if (info.channels < 1 || info.channels > 2) {
        return fmt::format("it has {} channels, and the game plays mono and stereo sounds", info.channels);
    }
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
        return fmt::format("its header gives {} Hz, outside {} to {}", info.samplerate, kLowestRate, kHighestRate);
    }
    if (info.frames <= 0) return "it holds no sound";
    // What the library gives an Ogg sound whose last page, which holds its length, is gone.
    if (info.frames == SF_COUNT_MAX) return "it is cut short";
    if (static_cast<double>(info.frames) * leastBitsPerFrame(info) / 8 > static_cast<double>(fileBytes)) {
        return fmt::format("its header gives {} frames of sound, more than its {} bytes can hold", info.frames,
                           fileBytes);
    }
    return {};
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    std::string whyNot;
    const int file = files::openForReading(path, limits::kMusic, whyNot);
    if (file < 0) {
        reportSkipped(path, whyNot);
        return nullptr;
    }
    struct stat about {};
    if (::fstat(file, &about) != 0 || !looksLikeSound(file)) {
        ::close(file);
        reportSkipped(path, "it is no WAV, Ogg or MP3 sound");
        return nullptr;
    }
    SF_INFO info{};
    std::unique_ptr<SoundFile> sound(new SoundFile);
    sound->file_ = sf_open_fd(file, SFM_READ, &info, /*close_desc=*/SF_TRUE);
    if (!sound->file_) {
        // The library's own words for this are of no help ("possibly a pipe?").
        reportSkipped(path, "its sound cannot be decoded");
        return nullptr;
    }
    if (std::string refusal = refusalOf(info, about.st_size); !refusal.empty()) {
        reportSkipped(path, refusal);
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
