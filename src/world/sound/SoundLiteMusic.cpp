/*
 * Runs the in-flight and battle playlists and the menu track, all in the mixer's music group. The
 * end of a playlist track calls back into this class, which moves that list on and plays the next
 * track if `isBattleMusicActive` still favours the list. Entering or leaving battle flips that
 * flag and cross-fades between the lists. The player's own files replace only the in-flight list.
 */
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/SkipTally.h"
#include "engine/storage/Files.h"
#include "world/sound/SoundLite.h"

namespace {

constexpr double kIntoBattleMs = 2000;
constexpr double kOutOfBattleMs = 8000;
constexpr int kMenuLoops = 9999;

size_t RandomIndex(size_t count) {
    return static_cast<size_t>(unseededRandom() * static_cast<double>(count));
}

}  // namespace

void SoundLite::shuffle(std::vector<Row>& rows) {
    // Goes from the back, swapping each place with a random one at or before it. With three rows,
    // place 2 swaps with one of 0 to 2, then place 1 with 0 or 1.
    for (size_t left = rows.size(); left > 0; --left) std::swap(rows[left - 1], rows[RandomIndex(left)]);
}

void SoundLite::PreparePlaylists() {
    using S = EffectsSound;
    Fill(music,
         {S::music1, S::music2, S::music4, S::music5, S::music6, S::music7, S::music8, S::music9, S::music11,
          S::music12},
         &SoundLite::onCompleteMusic);
    Fill(battleMusic, {S::music_battle2, S::music_battle3}, &SoundLite::onCompleteBattleMusic);
}

void SoundLite::Fill(Playlist& playlist, std::vector<Row> tracks, void (SoundLite::*onTrackEnd)()) {
    shuffle(tracks);
    playlist.tracks = std::move(tracks);
    playlist.index = RandomIndex(playlist.tracks.size());
    // Drops the callbacks of the old tracks, which would otherwise still move the refilled
    // playlist on.
    playlist.trackEnds.clear();
    for (Row row : playlist.tracks) {
        playlist.trackEnds += Track(row).finished.on([this, onTrackEnd](engine::Sound&) { (this->*onTrackEnd)(); });
    }
}

void SoundLite::PlayMenuMusic() {
    // The menu track is in neither playlist, so its end does not start an in-flight track.
    Track(EffectsSound::music_menu).play(EffectsSound::music_menu->volume, 0, kMenuLoops);
}

void SoundLite::StopMenuMusic() {
    Track(EffectsSound::music_menu).stop();
}

void SoundLite::PlayCurrent(const Playlist& playlist) {
    Track(playlist.Current()).play(playlist.Current()->volume);
}

void SoundLite::onCompleteMusic() {
    // The list moves on even in battle, but then nothing is played from it. From the last track it
    // returns to the first.
    music.Advance();
    if (!isBattleMusicActive) PlayCurrent(music);
}

void SoundLite::onCompleteBattleMusic() {
    battleMusic.Advance();
    if (isBattleMusicActive) PlayCurrent(battleMusic);
}

void SoundLite::CrossFade(const Playlist& from, Playlist& to, double milliseconds) {
    Track(from.Current()).fadeAndStop(0, milliseconds);
    // Only the list being entered advances. The interrupted track stays current in its own list,
    // so the next switch back starts the one after it.
    to.Advance();
    engine::Sound& next = Track(to.Current());
    next.play(0);
    next.fade(0, to.Current()->volume, milliseconds);
}

void SoundLite::PlayBattleMusic() {
    // The flag is set before the fade begins, and its old value makes repeated calls do nothing.
    if (!std::exchange(isBattleMusicActive, true)) CrossFade(music, battleMusic, kIntoBattleMs);
}

void SoundLite::PlayNormalMusic() {
    if (std::exchange(isBattleMusicActive, false)) CrossFade(battleMusic, music, kOutOfBattleMs);
}

void SoundLite::LoadExternalMusic() {
    constexpr std::string_view kExtension = ".mp3";
    const std::string folder = engine::files::dataPath("music") + "/";
    const TalliedSkips skips(engine::files::dataPath("music"));
    std::vector<Row> tracks;
    for (const std::string& file : engine::files::list(folder)) {
        // The extension must be in lower case: a file ending in ".MP3" is passed over.
        if (!file.ends_with(kExtension) || engine::files::isFolder(folder + file)) continue;
        const std::string name = file.substr(0, file.size() - kExtension.size());
        // It would take the place of one of the game's own sounds, the menu's and the battles' music among them.
        if (EffectsSound::IsOwn(name)) continue;
        if (musicGroup->add(name, folder + file).isPlayable()) {
            // The playlist keeps pointers to these rows. A deque leaves its elements in place as
            // it grows at the end, where a vector could move them.
            tracks.push_back(&externalTracks.emplace_back(EffectsSound{name, 1, EffectsSound::Group::Music}));
        }
    }
    // Without a playable file the game's own in-flight list stays. Filling the list starts no
    // music by itself.
    if (!tracks.empty()) Fill(music, std::move(tracks), &SoundLite::onCompleteMusic);
}
