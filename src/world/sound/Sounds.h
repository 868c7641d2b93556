// Shorthands for playing sounds from the world and the screens.
#pragma once

#include "rules/common/Game.h"
#include "world/GameObject.h"
#include "world/sound/SoundLite.h"

/// The run's sound service.
inline SoundLite& Sounds() {
    return *Game::SoundManager;
}

inline void PlaySoundAt(const GameObject& source, SoundLite::Row row) {
    Sounds().PlaySound(source.x, source.y, row);
}

/// Plays any one of `rows`, and returns the distance factor.
inline double PlayAnySoundAt(const GameObject& source, SoundLite::Rows rows) {
    return Sounds().PlayRNDSound(source.x, source.y, rows);
}
