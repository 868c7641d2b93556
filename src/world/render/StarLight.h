// The light of the nearest star: a glow over the whole screen behind everything else, with the backdrop laid over it,
// and the lamps that fall on lit ships. The renderer owns it.
#pragma once

#include "engine/display/Container.h"
#include "engine/display/Filters.h"
#include "world/render/SpaceBackground.h"

struct BG_Data;

class StarLight : public engine::Container {
public:
    StarLight();

    void SetStar(const BG_Data& star);
    /// Aims the glow and the lamps from where the star now is, given the world origin's place on the screen in world
    /// units. Returns the brightness there, 0 to 1.
    double Follow(engine::Point origin, double viewScale);
    /// Dies down until the next `Follow`.
    void Dim();

    /// The stars and nebula of the system, which add to the glow.
    const Ref<SpaceBackground> backdrop;

    void paint(engine::Painter& painter) override;

protected:
    void disposing() override;

private:
    void MoveSpot(engine::Point centre, double brightness);

    /// Its fields shape the glow over the screen, without being set on anything.
    const Ref<engine::SpotlightFilter> spot = makeRef<engine::SpotlightFilter>();
    engine::Color color = 0;
    bool lit = false;
    engine::Point bgSpot;  ///< The star's place in the world.
    double bg_brightness = 1;
};
