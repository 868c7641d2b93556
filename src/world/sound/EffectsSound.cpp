#include "world/sound/EffectsSound.h"

std::deque<EffectsSound>& EffectsSound::Rows() {
    static std::deque<EffectsSound> rows;
    return rows;
}

EffectsSound::Row EffectsSound::Add(const char* asset, double volume, Group group) {
    return &Rows().emplace_back(EffectsSound{asset, volume, group});
}
