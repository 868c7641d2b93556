/*
 * Stores the rows in a deque built on first use; appending to it never moves earlier rows, so the
 * pointers that Add returns stay valid.
 */
#include "world/sound/EffectsSound.h"

#include <algorithm>

std::deque<EffectsSound>& EffectsSound::Rows() {
    static std::deque<EffectsSound> rows;
    return rows;
}

EffectsSound::Row EffectsSound::Add(const char* asset, double volume, Group group) {
    return &Rows().emplace_back(EffectsSound{asset, volume, group});
}

bool EffectsSound::IsOwn(std::string_view asset) {
    return std::ranges::any_of(Rows(), [&](const EffectsSound& row) { return row._typeName == asset; });
}
