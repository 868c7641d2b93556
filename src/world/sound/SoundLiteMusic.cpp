#include <algorithm>
#include <filesystem>

#include "engine/core/Clock.h"
#include "world/sound/SoundLite.h"

namespace {

constexpr double kIntoBattleMs = 2000;
constexpr double kOutOfBattleMs = 8000;
constexpr int kMenuLoops = 9999;

size_t RandomIndex(size_t count) {
    return static_cast<size_t>(unseededRandom() * static_cast<double>(count));
}

std::vector<std::filesystem::path> Mp3FilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unreadable;
        if (entry->path().extension() == ".mp3" && entry->is_regular_file(unreadable)) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

void SoundLite::shuffle(std::vector<Row>& rows) {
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
    playlist.trackEnds.clear();
    for (Row row : playlist.tracks) {
        playlist.trackEnds += Track(row).finished.on([this, onTrackEnd](engine::Sound&) { (this->*onTrackEnd)(); });
    }
}

void SoundLite::PlayMenuMusic() {
    Track(EffectsSound::music_menu).play(EffectsSound::music_menu->volume, 0, kMenuLoops);
}

void SoundLite::StopMenuMusic() {
    Track(EffectsSound::music_menu).stop();
}

void SoundLite::PlayCurrent(const Playlist& playlist) {
    Track(playlist.Current()).play(playlist.Current()->volume);
}

void SoundLite::onCompleteMusic() {
    music.Advance();
    if (!isBattleMusicActive) PlayCurrent(music);
}

void SoundLite::onCompleteBattleMusic() {
    battleMusic.Advance();
    if (isBattleMusicActive) PlayCurrent(battleMusic);
}

void SoundLite::CrossFade(const Playlist& from, Playlist& to, double milliseconds) {
    Track(from.Current()).fadeAndStop(0, milliseconds);
    to.Advance();
    engine::Sound& next = Track(to.Current());
    next.play(0);
    next.fade(0, to.Current()->volume, milliseconds);
}

void SoundLite::PlayBattleMusic() {
    if (!std::exchange(isBattleMusicActive, true)) CrossFade(music, battleMusic, kIntoBattleMs);
}

void SoundLite::PlayNormalMusic() {
    if (std::exchange(isBattleMusicActive, false)) CrossFade(battleMusic, music, kOutOfBattleMs);
}

void SoundLite::LoadExternalMusic(const std::string& folder) {
    std::vector<Row> tracks;
    for (const auto& file : Mp3FilesIn(folder)) {
        const EffectsSound& row =
            externalTracks.emplace_back(EffectsSound{file.stem().string(), 1, EffectsSound::Group::Music});
        if (musicGroup->add(row.Name(), file.string()).isPlayable()) tracks.push_back(&row);
    }
    if (!tracks.empty()) Fill(music, std::move(tracks), &SoundLite::onCompleteMusic);
}
