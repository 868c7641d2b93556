// The idle particles of one class. Pools last for the run; ParticalsManager empties them.
#pragma once

#include <utility>
#include <vector>

#include "world/particles/ParticleBase.h"

class ParticlePool {
public:
    template <class T>
    static ParticlePool& Of() {
        static ParticlePool pool(T::kOutlastsSystem);
        return pool;
    }

    /// The particle returned last, alive, visible and opaque again; or a new one, and only then do `makeArgs` count.
    template <class T, class... Args>
    static Ref<T> Take(Args&&... makeArgs) {
        ParticlePool& pool = Of<T>();
        if (pool.cache.empty()) return pool.Make<T>(std::forward<Args>(makeArgs)...);
        return static_cast<T*>(pool.TakeAt(pool.cache.size() - 1).get());
    }

    /// Like `Take`, but only a particle that shows this picture will do: the one returned first.
    template <class T>
    static Ref<T> TakeShowing(std::string_view textureName) {
        ParticlePool& pool = Of<T>();
        for (size_t i = 0; i < pool.cache.size(); ++i) {
            if (static_cast<T&>(*pool.cache[i]).textureName == textureName)
                return static_cast<T*>(pool.TakeAt(i).get());
        }
        return pool.Make<T>(textureName);
    }

    /// Takes a particle and hands it the request. `Destroy` gives it back.
    template <class T, class... Args>
    static Ref<T> Get(Args&&... request) {
        Ref<T> particle = Take<T>();
        particle->UpdateParams(std::forward<Args>(request)...);
        return particle;
    }

    static void EmptyForNewSystem();
    static void EmptyAll();

    size_t size() const { return cache.size(); }

private:
    friend class ParticleBase;

    explicit ParticlePool(bool outlastsSystem);

    template <class T, class... Args>
    Ref<T> Make(Args&&... args) {
        Ref<T> particle = makeRef<T>(std::forward<Args>(args)...);
        HandOut(*particle);
        return particle;
    }
    Ref<ParticleBase> TakeAt(size_t index);
    void HandOut(ParticleBase& particle);

    inline static std::vector<ParticlePool*> pools;

    bool outlastsSystem;
    std::vector<Ref<ParticleBase>> cache;
};
