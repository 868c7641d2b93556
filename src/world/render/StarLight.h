// The light of the nearest star: a glow over the whole screen behind everything else, and the lamps that fall on lit
// ships. The renderer owns it.
#pragma once

#include "engine/display/Filters.h"
#include "engine/display/Image.h"

struct BG_Data;

class StarLight : public engine::Quad {
public:
    StarLight();

    void SetStar(const BG_Data& star);
    /// Aims the glow and the lamps from where the star now is, given the world origin's place on the screen in world
    /// units. Returns the brightness there, 0 to 1.
    double Follow(engine::Point origin, double viewScale);
    /// Dies down until the next `Follow`.
    void Dim();

protected:
    void disposing() override;

private:
    void MoveSpot(engine::Point centre, double brightness);

    const Ref<engine::SpotlightFilter> spot = makeRef<engine::SpotlightFilter>();
    engine::Point bgSpot;  ///< The star's place in the world.
    double bg_brightness = 1;
};
