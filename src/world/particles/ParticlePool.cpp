/*
 * Readies particles as they leave a pool and clears out idle ones; each pool signs itself into one
 * shared list, which the static calls walk.
 */
#include "world/particles/ParticlePool.h"

ParticlePool::ParticlePool(bool outlastsSystem) : outlastsSystem(outlastsSystem) {
    pools.push_back(this);
}

Ref<ParticleBase> ParticlePool::TakeAt(size_t index) {
    Ref<ParticleBase> particle = std::move(cache[index]);
    cache.erase(cache.begin() + static_cast<std::ptrdiff_t>(index));
    HandOut(*particle);
    return particle;
}

// Resets what the base keeps. Scale, rotation and drift stay as they were, so UpdateParams has to
// set those it needs fresh.
void ParticlePool::HandOut(ParticleBase& particle) {
    particle.pool = this;
    particle.idle = false;
    particle.killMe = false;
    particle.visible = true;
    particle.setAlpha(1);
    particle.LiveTime = 0;
    ++particle.timesUsed;
}

void ParticlePool::EmptyForNewSystem() {
    for (ParticlePool* pool : pools) {
        if (!pool->outlastsSystem) pool->cache.clear();
    }
}

void ParticlePool::EmptyAll() {
    for (ParticlePool* pool : pools) pool->cache.clear();
}
