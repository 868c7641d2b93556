// The game's sound service: effects, beam loops and the music playlists. `Game::SoundManager` holds the one
// instance for the whole run. Positions are world display units; a sound fades with its distance from the camera.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SoundMixer.h"
#include "engine/core/Signal.h"
#include "world/sound/EffectsSound.h"

class SoundLite {
public:
    using Row = EffectsSound::Row;
    using Rows = std::span<const Row>;
    /// Gives the file of a sound asset, or "" when there is none.
    using FileLookup = std::function<std::string(const std::string& asset)>;

    /// Takes its sounds from the asset registry and keeps itself running from frame to frame.
    SoundLite();
    /// Takes its sounds from `fileOf`; the caller drives `mixer`.
    SoundLite(FileLookup fileOf, engine::SoundMixer::Output output);

    /// A sound that is already playing is started again only in the last third of its last pass.
    void play_effect(Row row, int loops = 0);
    void play_effect_volume(Row row, int loops = 0, double factor = 1);
    /// Starts the sound unless it is playing.
    void playOrContinue_effect(Row row, int loops = 0);
    void playOrContinue_effect_with_distance(double x, double y, Row row, int loops = 0);
    void stop_effect(Row row);
    /// Both return the distance factor: 1 at the camera, 0 or less out of hearing.
    double PlaySound(double x, double y, Row row);
    double PlayRNDSound(double x, double y, Rows rows);
    void PlayRandomSound(Rows rows);
    /// Takes one seeded draw, even from a list of one.
    static Row GetRandomSound(Rows rows);

    /// Keeps the shared beam loop going, as loud as its loudest request; repeat it while the beam is on.
    void PlayBeamLaser(double x, double y);
    /// One loop for many sources, as loud as the loudest of them was when it started.
    void PlayManyLoop(Row row, int sourceId, double x, double y);
    void StopManyLoop(Row row, int sourceId);
    void PlayLoopWithVolume(Row row, double volume);
    double GetMaxVolume() const;
    /// Once per world frame, with the simulation's time step.
    void Update(double dt);

    void PlayMenuMusic();
    void StopMenuMusic();
    /// Moves on to the next in-flight track; also starts the first.
    void onCompleteMusic();
    void onCompleteBattleMusic();
    void PlayBattleMusic();
    void PlayNormalMusic();
    /// Makes the mp3 files of the player's music folder, if there are any, the in-flight playlist; a file named like
    /// one of the game's own sounds is none of them.
    void LoadExternalMusic();
    /// The tracks of the player's music folder that `LoadExternalMusic` took and could play.
    int ExternalTrackCount() const { return static_cast<int>(externalTracks.size()); }

    /// Applies the three volume settings, each 0 to 1. They take effect when the sound is not muted.
    void SetVolumes(double master, double effects, double musicLevel);
    void TurnOffSound();
    void TurnOnSound();

    static void shuffle(std::vector<Row>& rows);

    engine::SoundMixer mixer;
    engine::SoundGroup* const effectsGroup = &mixer.group("effects");
    engine::SoundGroup* const engineGroup = &mixer.group("engine");
    engine::SoundGroup* const musicGroup = &mixer.group("music");

    bool isBattleMusicActive = false;

    const std::vector<Row> planetSelectArray{EffectsSound::planetSelect1};
    const std::vector<Row> stormArray{EffectsSound::storm1, EffectsSound::storm2, EffectsSound::storm3};
    const std::vector<Row> swarmPainArray{EffectsSound::swarmPain1, EffectsSound::swarmPain2, EffectsSound::swarmPain3};
    const std::vector<Row> freshHitArray{EffectsSound::snd_hurtflesh1, EffectsSound::snd_hurtflesh2,
                                         EffectsSound::snd_hurtflesh3};
    const std::vector<Row> swarmAttackArray{EffectsSound::swarmAtck1, EffectsSound::swarmAtck2,
                                            EffectsSound::swarmAtck3};
    const std::vector<Row> alienAutomatonArray{EffectsSound::alienSound1, EffectsSound::alienSound2,
                                               EffectsSound::alienSound3, EffectsSound::alienSound4,
                                               EffectsSound::alienSound5};
    const std::vector<Row> ExplosionArray{EffectsSound::Explosion1, EffectsSound::Explosion2, EffectsSound::Explosion3};
    const std::vector<Row> carHitArray{EffectsSound::CarHit1, EffectsSound::CarHit2, EffectsSound::CarHit3};

private:
    struct Playlist {
        std::vector<Row> tracks;
        size_t index = 0;
        Subscriptions trackEnds;

        Row Current() const { return tracks.at(index); }
        void Advance() { index = index + 1 < tracks.size() ? index + 1 : 0; }
    };
    struct LoopSource {
        int id;
        double volume;
    };

    engine::Sound& Effect(Row row) { return effectsGroup->sound(row->Name()); }
    engine::Sound& Track(Row row) { return musicGroup->sound(row->Name()); }
    engine::Sound& Register(const EffectsSound& row);
    void PreparePlaylists();
    void Fill(Playlist& playlist, std::vector<Row> tracks, void (SoundLite::*onTrackEnd)());
    void CrossFade(const Playlist& from, Playlist& to, double milliseconds);
    void PlayCurrent(const Playlist& playlist);
    void ApplyVolumes();

    FileLookup fileOf;
    Playlist music, battleMusic;
    std::deque<EffectsSound> externalTracks;
    std::vector<LoopSource> loopSources;
    bool muted = false;
    double effectsVolume = 1;
    double musicVolume = 1;
    double beamLaserVolumeMax = 0;
    double currentTime = 0;
    double lastBeamTime = 0;
    Subscriptions subscriptions;
};
