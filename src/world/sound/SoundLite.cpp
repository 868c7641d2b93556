/*
 * Plays the game's effects, beam loops and engine loop through named groups of one mixer, and
 * keeps the volume settings. Construction registers a sound for every row under the row's name,
 * and later calls find it again by that name. Calls with a position first turn it into a distance
 * factor, which scales the volume or drops the request when it is 0 or less. The beam loop also
 * needs a steady `Update`, which ends it once requests stop.
 */
#include "world/sound/SoundLite.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/platform/Engine.h"
#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "world/Universe.h"
#include "world/render/Render.h"

namespace {

constexpr double kRestartAfterShare = 2.0 / 3;
constexpr double kBeamHoldSeconds = 0.6;

// Without a world or a renderer the factor is 0, so positional sounds stay silent.
double DistanceFactor(double x, double y) {
    const Universe* world = Universe::getInstance();
    return world && world->RENDER ? world->RENDER->GetDistancePercent(x, y) : 0;
}

// `rows` must not be empty. A draw of 0.7 from three rows gives 2.1, so index 2. The draw leaves
// the seeded sequence alone.
SoundLite::Row PickUnseeded(SoundLite::Rows rows) {
    return rows[static_cast<size_t>(unseededRandom() * static_cast<double>(rows.size()))];
}

SoundLite::Row RowOf(SoundCue cue) {
    switch (cue) {
        case SoundCue::KarmaUp: return EffectsSound::KarmaUp;
        case SoundCue::KarmaDown: return EffectsSound::KarmaDown;
        case SoundCue::infoSound: break;
    }
    return EffectsSound::infoSound;
}

}  // namespace

SoundLite::SoundLite()
    : SoundLite([](const std::string& asset) { return engine::assets().soundPath(asset).value_or(""); },
                engine::SoundMixer::defaultOutput) {
    subscriptions += engine::Engine::current().frameStarted.on([this](double) { mixer.update(); });
}

// Rows are registered before anything looks a sound up by name, as the engine loop and the
// playlists do. The engine loop starts at volume 0, running but silent.
SoundLite::SoundLite(FileLookup fileOf, engine::SoundMixer::Output output) : mixer(output), fileOf(std::move(fileOf)) {
    for (const EffectsSound& row : EffectsSound::All()) Register(row);
    engineGroup->sound(EffectsSound::engine->Name()).playLoop(0);
    PreparePlaylists();
    subscriptions += bus.on(Events::PLAY_CUE, [this](SoundCue cue) { play_effect(RowOf(cue)); });
}

// The group chosen here decides which calls reach the sound: `Effect` looks only among the effects
// and `Track` only among the music.
engine::Sound& SoundLite::Register(const EffectsSound& row) {
    using enum EffectsSound::Group;
    engine::SoundGroup* group = row.group == Music ? musicGroup : row.group == Engine ? engineGroup : effectsGroup;
    return group->add(row.Name(), fileOf(row.Name()));
}

void SoundLite::play_effect(Row row, int loops) {
    play_effect_volume(row, loops, 1);
}

void SoundLite::play_effect_volume(Row row, int loops, double factor) {
    engine::Sound& sound = Effect(row);
    // A 3-second sound ignores new requests until it is past 2 seconds, and for as long as it has
    // loops left. This keeps rapid requests from piling up.
    if (!sound.isPlaying() || (sound.loopsLeft() == 0 && sound.position() > sound.length() * kRestartAfterShare)) {
        sound.playOverlapping(row->volume * factor, 0, loops);
    }
}

void SoundLite::playOrContinue_effect(Row row, int loops) {
    if (!Effect(row).isPlaying()) play_effect(row, loops);
}

void SoundLite::playOrContinue_effect_with_distance(double x, double y, Row row, int loops) {
    const double factor = DistanceFactor(x, y);
    if (factor > 0 && !Effect(row).isPlaying()) play_effect_volume(row, loops, factor);
}

void SoundLite::stop_effect(Row row) {
    Effect(row).stop();
}

// The factor comes back even when the sound was already playing and the request was ignored.
double SoundLite::PlaySound(double x, double y, Row row) {
    const double factor = DistanceFactor(x, y);
    if (factor > 0) play_effect_volume(row, 0, factor);
    return factor;
}

double SoundLite::PlayRNDSound(double x, double y, Rows rows) {
    const double factor = DistanceFactor(x, y);
    if (factor > 0) play_effect_volume(PickUnseeded(rows), 0, factor);
    return factor;
}

void SoundLite::PlayRandomSound(Rows rows) {
    play_effect(PickUnseeded(rows));
}

// Only picks the row and plays nothing. Unlike the `Play` calls it draws from `Rndm`, so each call
// moves the seeded sequence on.
SoundLite::Row SoundLite::GetRandomSound(Rows rows) {
    return rows[Rndm::integer(0, static_cast<double>(rows.size()))];
}

void SoundLite::PlayBeamLaser(double x, double y) {
    // The maximum only rises until `Update` resets it: requests of 0.4, 0.7 and 0.5 leave the loop
    // at 0.7. Once it is above 0, even a request from out of hearing prolongs the loop.
    beamLaserVolumeMax = std::max(beamLaserVolumeMax, DistanceFactor(x, y));
    if (beamLaserVolumeMax <= 0) return;
    lastBeamTime = currentTime;
    PlayLoopWithVolume(EffectsSound::laserBeam, beamLaserVolumeMax);
}

void SoundLite::PlayManyLoop(Row row, int sourceId, double x, double y) {
    const double factor = DistanceFactor(x, y);
    if (factor <= 0) return;
    // Each audible call adds an entry, even for an id already listed, and `StopManyLoop` removes
    // one per call, so starts and stops must pair up.
    loopSources.push_back({sourceId, factor * EffectsSound::laserBeam2->volume});
    PlayLoopWithVolume(row, GetMaxVolume());
}

void SoundLite::StopManyLoop(Row row, int sourceId) {
    const auto source = std::ranges::find(loopSources, sourceId, &LoopSource::id);
    // A source that was out of hearing when it started was never listed, so its stop changes
    // nothing.
    if (source == loopSources.end()) return;
    loopSources.erase(source);
    if (loopSources.empty()) {
        stop_effect(row);
    } else {
        // With sources at 0.8 and 0.5, removing the louder one lowers the loop to the level for
        // 0.5.
        PlayLoopWithVolume(row, GetMaxVolume());
    }
}

void SoundLite::PlayLoopWithVolume(Row row, double volume) {
    // Every loop is scaled by the beam's base volume, whatever its own row says.
    const double level = volume * EffectsSound::laserBeam->volume;
    engine::Sound& loop = Effect(row);
    // A running loop only changes its volume, so repeated requests do not start it from the
    // beginning.
    if (loop.isPlaying()) {
        loop.setVolume(level);
    } else {
        loop.playLoop(level);
    }
}

double SoundLite::GetMaxVolume() const {
    double loudest = 0;
    for (const LoopSource& source : loopSources) loudest = std::max(loudest, source.volume);
    return loudest;
}

void SoundLite::Update(double dt) {
    // Time is the sum of the steps passed in, so the beam's hold does not run out while `Update`
    // is not called.
    currentTime += dt;
    if (currentTime - lastBeamTime > kBeamHoldSeconds) {
        stop_effect(EffectsSound::laserBeam);
        beamLaserVolumeMax = 0;
    }
}

void SoundLite::SetVolumes(double master, double effects, double musicLevel) {
    // The master level is a ceiling, not a factor: with a master of 0.5, a setting of 0.8 becomes
    // 0.5 and one of 0.3 stays 0.3.
    effectsVolume = std::min(effects, master);
    musicVolume = std::min(musicLevel, master);
    ApplyVolumes();
}

void SoundLite::TurnOffSound() {
    muted = true;
    ApplyVolumes();
}

void SoundLite::TurnOnSound() {
    muted = false;
    ApplyVolumes();
}

// Muting leaves the stored levels alone, so unmuting brings back the latest settings, including
// those made while muted. The engine group follows the effects level.
void SoundLite::ApplyVolumes() {
    effectsGroup->setMasterVolume(muted ? 0 : effectsVolume);
    engineGroup->setMasterVolume(muted ? 0 : effectsVolume);
    musicGroup->setMasterVolume(muted ? 0 : musicVolume);
}
