/*
 * Plays generated tones through a SoundMixer and measures the samples it returns, so loudness,
 * loops, fades and endings are checked without a sound device. In the loopback tests time passes
 * only as render() is called, so every rendered second, those inside level() included, moves the
 * playing sounds on. The test of the silent output moves a frozen Clock instead and calls
 * update(). Other tests write damaged or lying files and check that they are refused with one
 * line, or played for as much as they hold.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/audio/SoundMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"
#include "support/HostileFiles.h"
#include "support/TempDataFolder.h"

namespace {

using engine::Sound;
using engine::SoundMixer;
using Output = SoundMixer::Output;

constexpr int kRate = SoundMixer::kLoopbackRate;
constexpr double kShort = 0.5;  // Kept in memory.
constexpr double kLong = 4;     // Streamed.

/// A 441 Hz tone, a whole number of waves long.
std::string writeTone(const std::string& name, double seconds, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    std::string path = engine::files::dataPath(name);
    SF_INFO info{.frames = 0, .samplerate = kRate, .channels = 1, .format = format, .sections = 0, .seekable = 0};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    for (int i = 0; i < seconds * kRate; ++i) {
        // One wave is 100 frames. The height of 0.2 leaves room for doubling: 0.4 is still well
        // below the full scale of 1, so ratios of peaks stay true.
        const auto sample = static_cast<float>(0.2 * std::sin(kTwoPi * i / 100));
        sf_write_float(file, &sample, 1);
    }
    sf_close(file);
    return path;
}

// std::ranges::max returns the sample itself, not its projection, so the outer abs is needed when
// the greatest swing is negative. The span must not be empty.
double peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The peak of the quietest wave.
double trough(const std::vector<float>& samples) {
    // A wave of 100 frames is 200 samples in a stereo mix. A gap as long as one of these windows
    // brings the result down to 0. A rest shorter than a window is left out, and with fewer than
    // 200 samples the result stays 1.
    constexpr size_t kWave = 200;
    double least = 1;
    for (size_t at = 0; at + kWave <= samples.size(); at += kWave)
        least = std::min(least, peak(std::span(samples).subspan(at, kWave)));
    return least;
}

class SoundTest : public testing::Test {
protected:
    // The length is part of the name, so the short and the long tone can live in one group. Each
    // natural end of the sound adds to `ends`.
    Sound& addTone(double seconds) {
        const std::string name = "tone" + numberText(seconds);
        Sound& sound = group.add(name, writeTone(name + ".wav", seconds));
        sound.finished.connect([this](Sound&) { ++ends; });
        return sound;
    }
    /// The mix once a change of volume has settled.
    double level() {
        // The first 0.05 s are thrown away while the volume settles. Each call thus plays 0.07 s
        // in all, which tests that check a position have to count.
        mixer.render(0.05);
        return peak(mixer.render(0.02));
    }

    // The order of these members matters: the folder is made first and removed last, after the
    // mixer that reads from it, and `group` refers into `mixer`.
    TempDataFolder folder;
    SoundMixer mixer{Output::Loopback};
    engine::SoundGroup& group = mixer.group("effects");
    int ends = 0;
};

TEST_F(SoundTest, LoudnessIsTheSoundsVolumeTimesTheMasterVolume) {
    Sound& sound = addTone(kShort);
    sound.playLoop(1);
    const double full = level();
    // The ratios below divide by this, so a silent mix has to end the test here.
    ASSERT_GT(full, 0.05);

    sound.setVolume(2);
    EXPECT_NEAR(level() / full, 2, 0.05);
    // The sound's volume is still 2, so 2 * 0.25 = 0.5 of the first level.
    group.setMasterVolume(0.25);
    EXPECT_NEAR(level() / full, 0.5, 0.02);
    // Writing the group's volume overwrites that of its sound, the 2 from before, and leaves the
    // master volume alone: 0.4 * 0.25 = 0.1.
    group.setVolume(0.4);
    EXPECT_EQ(sound.volume(), 0.4);
    EXPECT_NEAR(level() / full, 0.1, 0.01);
}

TEST_F(SoundTest, LoopsAreGaplessAndEndWithOneNotice) {
    // Once with a sound kept in memory and once with a streamed one, since both have to join their
    // ends without a gap.
    for (const double length : {kShort, kLong}) {
        SCOPED_TRACE(length);
        ends = 0;
        Sound& sound = addTone(length);
        sound.play(1, 0, 2);
        const double full = level();
        // Two loops after the first playing make three lengths. level() took 0.07 s and this takes
        // all but 0.2 s, so it spans both joins and stops 0.13 s before the end.
        EXPECT_GT(trough(mixer.render(3 * length - 0.2)), 0.9 * full);
        EXPECT_EQ(sound.loopsLeft(), 0);
        EXPECT_NEAR(sound.position(), length - 0.13, 0.01);
        EXPECT_EQ(ends, 0);

        // These 0.2 s cross the end, which was 0.13 s away.
        mixer.render(0.2);
        EXPECT_FALSE(sound.isPlaying());
        EXPECT_LT(level(), 0.001);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(SoundTest, OverlappingPlayingsAddUpAndStopTogetherWithoutNotice) {
    Sound& sound = addTone(kShort);
    sound.play();
    const double one = level();
    sound.play();
    // The second play() adds no voice to the first, and only playOverlapping() does, so three
    // calls sound like two.
    sound.playOverlapping();
    EXPECT_NEAR(level() / one, 2, 0.05);

    sound.stop();
    EXPECT_LT(level(), 0.001);
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, AFadeOutStopsTheSoundEvenWhenTheGroupVolumeIsWritten) {
    Sound& sound = addTone(kLong);
    sound.play(0);
    sound.fade(0, 1, 1000);
    mixer.render(0.5);
    EXPECT_NEAR(sound.volume(), 0.5, 0.001);

    // Starts from the 0.5 reached so far, so halfway through the second it stands at 0.25.
    sound.fadeAndStop(0, 1000);
    mixer.render(0.5);
    EXPECT_NEAR(sound.volume(), 0.25, 0.001);
    // Written in the middle of the fade, this must not cancel the stop at its end. The 0.6 s that
    // follow carry the fade past its full second.
    group.setVolume(1);
    mixer.render(0.6);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, DecodesOggAndMp3) {
    for (const int format : {SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        // The file's name is a bare number with no ending, so the format has to be told from the
        // bytes.
        const std::string name = std::to_string(format);
        Sound& sound = group.add(name, writeTone(name, kLong, format));
        EXPECT_NEAR(sound.length(), kLong, 0.1);
        // Starts at 3 s of about 4, so the 0.07 s of level() and the 1.2 s below run past the end
        // even if the encoder made the sound up to 0.1 s longer.
        sound.play(1, kLong - 1);
        EXPECT_GT(level(), 0.05);
        mixer.render(1.2);
        EXPECT_FALSE(sound.isPlaying());
    }
}

TEST_F(SoundTest, MissingAndGarbledSoundsAreReportedAndStaySilent) {
    // It begins with the mark of an Ogg page, so a look at the first four bytes alone would accept
    // it.
    ASSERT_TRUE(engine::files::write(engine::files::dataPath("noise.ogg"), "OggS, but nothing more"));
    group.add("garbled", engine::files::dataPath("noise.ogg")).play();
    group.sound("absent").play();
    EXPECT_FALSE(group.sound("garbled").isPlaying());
    EXPECT_EQ(takeFaults().size(), 2u);
}

/// The Ogg file with its last page's position, from which its length is read, set to `frames`.
std::string WithClaimedLength(std::string ogg, std::uint64_t frames) {
    // The input must be a whole Ogg file: the last page is taken to run from here to the end of
    // the string.
    const std::size_t last = ogg.rfind("OggS");
    // The position is eight bytes, lowest first, at offset 6 of the page. For 2^40 the sixth byte
    // becomes 1 and the others 0.
    for (int i = 0; i < 8; ++i) ogg[last + 6 + i] = static_cast<char>(frames >> (8 * i));
    constexpr std::size_t kChecksumAt = 22;
    std::uint32_t crc = 0;
    for (std::size_t at = last; at < ogg.size(); ++at) {
        const bool inChecksum = at >= last + kChecksumAt && at < last + kChecksumAt + 4;
        // The checksum covers the whole page with its own four bytes counted as zero. It has to be
        // made anew, because Ogg readers drop a page whose checksum does not match, and the
        // claimed length would never be seen.
        crc ^= static_cast<std::uint32_t>(inChecksum ? 0 : static_cast<unsigned char>(ogg[at])) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ ((crc >> 31) ? 0x04C11DB7 : 0);
    }
    for (int i = 0; i < 4; ++i) ogg[last + kChecksumAt + i] = static_cast<char>(crc >> (8 * i));
    return ogg;
}

// `bytes` is a function, so each file is made only when its case runs. `reason` is just the start
// of the expected text, so it may break off before a number that depends on the encoder.
struct RefusedSound {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason;
};

TEST_F(SoundTest, AFileThatClaimsWhatNoSoundHasIsRefusedBeforeAnyBufferIsSizedFromIt) {
    constexpr std::uint32_t kBytes = 400'000;
    const auto ogg = [] {
        return engine::files::read(writeTone("tone.ogg", kLong, SF_FORMAT_OGG | SF_FORMAT_VORBIS), 1 << 20).content;
    };
    const RefusedSound cases[] = {
        {"a rate of 2,147,483,647 Hz", [] { return WavFile(2'147'483'647, 1, kBytes); },
         "its header gives 2147483647 Hz, outside 8000 to 192000"},
        {"a rate of 1 Hz", [] { return WavFile(1, 2, kBytes); }, "its header gives 1 Hz, outside 8000 to 192000"},
        {"three channels", [] { return WavFile(kRate, 3, kBytes); },
         "it has 3 channels, and the game plays mono and stereo sounds"},
        {"an Ogg of 11 KB that claims 2^40 frames", [&] { return WithClaimedLength(ogg(), std::uint64_t{1} << 40); },
         "its header gives 1099511627776 frames of sound, more than its "},
        {"an Ogg cut short", [&] { return ogg().substr(0, 6000); }, "it is cut short"},
        {"an MP3 of junk after one frame's header", [] { return JunkMp3(kBytes); }, "it is no WAV, Ogg or MP3 sound"},
        {"junk", [] { return WavFile(kRate, 1, kBytes).substr(44); }, "it is no WAV, Ogg or MP3 sound"},
    };
    for (const RefusedSound& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case overwrites the same file, whose ending says MP3 whatever it holds, so the
        // reasons must come from the contents.
        const std::string path = engine::files::dataPath("track.mp3");
        ASSERT_TRUE(engine::files::write(path, each.bytes()));
        testing::internal::CaptureStderr();
        const bool playable = group.add(each.name, path).isPlayable();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(playable);
        EXPECT_THAT(said, testing::StartsWith("vorthane: skipped " + path + ": " + each.reason));
        // One line, the game's own: no decoder's.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    // An MP3 cut short and followed by junk plays what it holds, and its decoder says nothing of the rest.
    const std::string mp3 =
        engine::files::read(writeTone("tone.mp3", kLong, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III), 1 << 20).content;
    const std::string damaged = engine::files::dataPath("damaged.mp3");
    // The first quarter of a real MP3, then junk without its four-byte frame header, so no valid
    // frame start marks the place where the sound breaks off.
    ASSERT_TRUE(engine::files::write(damaged, mp3.substr(0, mp3.size() / 4) + JunkMp3(kBytes).substr(4)));
    testing::internal::CaptureStderr();
    group.add("damaged", damaged).play();
    mixer.render(kLong);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A WAV whose data chunk claims 4 GB is read for what its bytes hold.
    std::string cut = WavFile(kRate, 2, kBytes);
    // Bytes 40 to 43 of the 44-byte header are the length of the data chunk, so it now claims
    // 4,294,967,295 bytes.
    for (int i = 0; i < 4; ++i) cut[40 + i] = '\xFF';
    ASSERT_TRUE(engine::files::write(engine::files::dataPath("cut.wav"), cut));
    // A stereo frame takes 4 bytes, so 400,000 bytes hold 100,000 frames, whatever the header
    // claims.
    EXPECT_NEAR(group.add("cut", engine::files::dataPath("cut.wav")).length(), kBytes / 4.0 / kRate, 1e-3);
}

TEST_F(SoundTest, WithoutADeviceSoundsRunOnTheClock) {
    // Frozen so that time moves only by the advance() calls, which makes the position exact enough
    // to compare to 1e-9.
    Clock::freeze(0);
    SoundMixer silent(Output::Silent);
    Sound& sound = silent.group("music").add("tone", writeTone("tone.wav", kShort));
    sound.finished.connect([this](Sound&) { ++ends; });
    sound.play(1, 0, 3);

    Clock::advance(1200);
    silent.update();
    // 1.2 s are two playings of 0.5 s and 0.2 s of the third, so two of the three loops are used
    // up.
    EXPECT_EQ(sound.loopsLeft(), 1);
    EXPECT_NEAR(sound.position(), 0.2, 1e-9);

    // 2.1 s in all, past the 2 s that four playings last. One update() that crosses the end gives
    // one notice.
    Clock::advance(900);
    silent.update();
    EXPECT_EQ(ends, 1);
}

}  // namespace
