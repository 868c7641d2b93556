#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/SoundMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"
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
        const auto sample = static_cast<float>(0.2 * std::sin(kTwoPi * i / 100));
        sf_write_float(file, &sample, 1);
    }
    sf_close(file);
    return path;
}

double peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The peak of the quietest wave.
double trough(const std::vector<float>& samples) {
    constexpr size_t kWave = 200;
    double least = 1;
    for (size_t at = 0; at + kWave <= samples.size(); at += kWave)
        least = std::min(least, peak(std::span(samples).subspan(at, kWave)));
    return least;
}

class SoundTest : public testing::Test {
protected:
    Sound& addTone(double seconds) {
        const std::string name = "tone" + numberText(seconds);
        Sound& sound = group.add(name, writeTone(name + ".wav", seconds));
        sound.finished.connect([this](Sound&) { ++ends; });
        return sound;
    }
    /// The mix once a change of volume has settled.
    double level() {
        mixer.render(0.05);
        return peak(mixer.render(0.02));
    }

    TempDataFolder folder;
    SoundMixer mixer{Output::Loopback};
    engine::SoundGroup& group = mixer.group("effects");
    int ends = 0;
};

TEST_F(SoundTest, LoudnessIsTheSoundsVolumeTimesTheMasterVolume) {
    Sound& sound = addTone(kShort);
    sound.playLoop(1);
    const double full = level();
    ASSERT_GT(full, 0.05);

    sound.setVolume(2);
    EXPECT_NEAR(level() / full, 2, 0.05);
    group.setMasterVolume(0.25);
    EXPECT_NEAR(level() / full, 0.5, 0.02);
    group.setVolume(0.4);
    EXPECT_EQ(sound.volume(), 0.4);
    EXPECT_NEAR(level() / full, 0.1, 0.01);
}

TEST_F(SoundTest, LoopsAreGaplessAndEndWithOneNotice) {
    for (const double length : {kShort, kLong}) {
        SCOPED_TRACE(length);
        ends = 0;
        Sound& sound = addTone(length);
        sound.play(1, 0, 2);
        const double full = level();
        EXPECT_GT(trough(mixer.render(3 * length - 0.2)), 0.9 * full);
        EXPECT_EQ(sound.loopsLeft(), 0);
        EXPECT_NEAR(sound.position(), length - 0.13, 0.01);
        EXPECT_EQ(ends, 0);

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

    sound.fadeAndStop(0, 1000);
    mixer.render(0.5);
    EXPECT_NEAR(sound.volume(), 0.25, 0.001);
    group.setVolume(1);
    mixer.render(0.6);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, DecodesOggAndMp3) {
    for (const int format : {SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        const std::string name = std::to_string(format);
        Sound& sound = group.add(name, writeTone(name, kLong, format));
        EXPECT_NEAR(sound.length(), kLong, 0.1);
        sound.play(1, kLong - 1);
        EXPECT_GT(level(), 0.05);
        mixer.render(1.2);
        EXPECT_FALSE(sound.isPlaying());
    }
}

TEST_F(SoundTest, MissingAndGarbledSoundsAreReportedAndStaySilent) {
    ASSERT_TRUE(engine::files::write(engine::files::dataPath("noise.ogg"), "OggS, but nothing more"));
    group.add("garbled", engine::files::dataPath("noise.ogg")).play();
    group.sound("absent").play();
    EXPECT_FALSE(group.sound("garbled").isPlaying());
    EXPECT_EQ(takeFaults().size(), 2u);
}

TEST_F(SoundTest, WithoutADeviceSoundsRunOnTheClock) {
    Clock::freeze(0);
    SoundMixer silent(Output::Silent);
    Sound& sound = silent.group("music").add("tone", writeTone("tone.wav", kShort));
    sound.finished.connect([this](Sound&) { ++ends; });
    sound.play(1, 0, 3);

    Clock::advance(1200);
    silent.update();
    EXPECT_EQ(sound.loopsLeft(), 1);
    EXPECT_NEAR(sound.position(), 0.2, 1e-9);

    Clock::advance(900);
    silent.update();
    EXPECT_EQ(ends, 1);
}

}  // namespace
