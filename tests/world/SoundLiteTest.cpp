/*
 * Drives the sound service through a silent output and a clock that is moved by hand, so
 * positions, fades and track changes fall at exact times. Each wait advances the clock and then
 * lets the mixer catch up. The tests read the results from the sounds in the service's groups,
 * while the fixture's query for playing tracks shows how many pieces of music overlap.
 */
#include "world/sound/SoundLite.h"

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "support/RulesTest.h"

namespace {

class SoundLiteTest : public RulesTest {
protected:
    static std::string FileOf(const std::string& asset) { return AssetsFolder() + "/sounds/" + asset + ".ogg"; }

    // The clock counts milliseconds. It has to move before the update, which is where the mixer
    // takes notice of the new time.
    void Wait(double seconds) {
        Clock::advance(seconds * 1000);
        service.mixer.update();
    }
    engine::Sound& Effect(SoundLite::Row row) const { return service.effectsGroup->sound(row->Name()); }
    // One entry means normal play and two mean a cross-fade. The list is empty when no music
    // plays, and then at(0) in a test throws.
    std::vector<engine::Sound*> PlayingTracks() const {
        std::vector<engine::Sound*> tracks;
        for (const EffectsSound& row : EffectsSound::All()) {
            if (row.group != EffectsSound::Group::Music) continue;
            if (auto& track = service.musicGroup->sound(row.Name()); track.isPlaying()) tracks.push_back(&track);
        }
        return tracks;
    }

    SoundLite service{FileOf, engine::SoundMixer::Output::Silent};
};

TEST_F(SoundLiteTest, EveryRowHasItsSound) {
    for (const EffectsSound& row : EffectsSound::All()) {
        EXPECT_TRUE(service.mixer.group("all").add(row.Name(), FileOf(row.Name())).isPlayable()) << row.Name();
    }
}

// Both rows act on the same sound, so asking for infoSound can restart the chime. At 0.6 of its
// length it plays on; at 0.7, past two thirds, it starts again from 0.
TEST_F(SoundLiteTest, ASoundRestartsOnlyInItsLastThirdAndALoopNever) {
    engine::Sound& chime = Effect(EffectsSound::discovered);
    service.play_effect(EffectsSound::discovered);
    Wait(chime.length() * 0.6);
    service.play_effect(EffectsSound::infoSound);
    EXPECT_GT(chime.position(), 0);
    Wait(chime.length() * 0.1);
    service.play_effect(EffectsSound::infoSound);
    EXPECT_EQ(chime.position(), 0);

    engine::Sound& hum = Effect(EffectsSound::star);
    service.play_effect(EffectsSound::star, 9'999'999);
    // At 0.9 of its length a one-off sound would restart, but this one was started with loops and
    // has to keep its place.
    Wait(hum.length() * 0.9);
    service.play_effect(EffectsSound::star, 9'999'999);
    EXPECT_GT(hum.position(), 0);
}

TEST_F(SoundLiteTest, TracksFollowEachOtherAndCrossFadeIntoBattleAndBack) {
    service.onCompleteMusic();
    engine::Sound* first = PlayingTracks().at(0);
    Wait(first->length() + 0.1);
    EXPECT_NE(PlayingTracks().at(0), first);

    service.PlayBattleMusic();
    // The repeated call must neither add a third track nor restart the fade.
    service.PlayBattleMusic();
    Wait(1);
    ASSERT_EQ(PlayingTracks().size(), 2u);
    // Halfway through a two-second fade both tracks stand at 0.5. After 2.1 seconds the battle
    // track is left alone.
    for (const auto* track : PlayingTracks()) EXPECT_NEAR(track->volume(), 0.5, 1e-6);
    Wait(1.1);
    ASSERT_EQ(PlayingTracks().size(), 1u);
    EXPECT_TRUE(PlayingTracks()[0]->name().starts_with("snd_battle"));

    service.PlayNormalMusic();
    // The way back takes eight seconds: two tracks still sound at 7.9, and one at 8.1.
    Wait(7.9);
    EXPECT_EQ(PlayingTracks().size(), 2u);
    Wait(0.2);
    ASSERT_EQ(PlayingTracks().size(), 1u);
    EXPECT_TRUE(PlayingTracks()[0]->name().starts_with("snd_music"));
}

TEST_F(SoundLiteTest, ThePlayersUsableMp3FilesReplaceTheFlightPlaylist) {
    // The decoder goes by a file's content, so any of the game's own sounds will do.
    const std::string sound = engine::files::read(FileOf("snd_click"), engine::limits::kMusic).content;
    for (const char* name : {"Deep Space.mp3", "b.MP3", "c.ogg"})
        engine::files::write(engine::files::dataPath("music/") + name, sound);
    engine::files::write(engine::files::dataPath("music/broken.mp3"), "no sound");

    service.LoadExternalMusic();
    service.onCompleteMusic();
    // The same track has to be playing at all four checks, so neither the upper-case extension,
    // the .ogg file nor the undecodable one is expected to take a turn.
    for (int track = 0; track < 4; ++track) {
        EXPECT_TRUE(service.musicGroup->sound("Deep Space").isPlaying());
        Wait(5);
    }
}

TEST_F(SoundLiteTest, UnpairedMutingNeverLosesTheVolumes) {
    service.SetVolumes(0.8, 1, 0.5);
    service.TurnOnSound();
    EXPECT_EQ(service.effectsGroup->masterVolume(), 0.8);
    service.TurnOffSound();
    // The second call finds the volumes already at zero. If it stored those as the ones to
    // restore, turning the sound on again would bring back silence instead of 0.8 and 0.5.
    service.TurnOffSound();
    EXPECT_EQ(service.engineGroup->masterVolume(), 0);
    service.TurnOnSound();
    EXPECT_EQ(service.engineGroup->masterVolume(), 0.8);
    EXPECT_EQ(service.musicGroup->masterVolume(), 0.5);
}

}  // namespace
