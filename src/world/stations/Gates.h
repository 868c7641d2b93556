// One end of a pair of jump gates, owned by `StationsManager`. Once both ends are repaired, a ship that flies through
// fast and on its axis arrives at the other end. A tap on it sends `GATES_SELECTED`.
#pragma once

#include <string>

#include "world/GameObject.h"

namespace engine {
class Image;
}
class Ship;

class Gates : public GameObject {
public:
    explicit Gates(std::string systemName);

    /// A change of `ready` swaps the picture and fades it in.
    void SetState(bool ready, bool partnerRepaired, const std::string& partnerSystem);
    void Update(double dt) override;
    void Destroy() override;

    const std::string currentSystem;
    std::string destination;
    bool currState = false;  ///< This end is repaired.
    bool repairedSecondSide = false;

private:
    void ShowPicture();
    void FadeIn(double dt);
    void EmitParticles(double dt);
    bool LetsThrough(const Ship& ship) const;
    void TakePlayerThrough();

    Ref<engine::Image> picture;
    double filterTime = 0;     ///< Seconds left of the fade-in.
    double lastPart = 0;       ///< Seconds towards the next particle.
    double antiWarpDelay = 0;  ///< Seconds before the gate lets a ship through again.
};
