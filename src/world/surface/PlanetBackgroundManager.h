// The landscape and the clouds behind the ground: bands of screen-wide pictures that slide at their own paces.
#pragma once

#include <string_view>
#include <vector>

#include "world/surface/PlanetManagerBase.h"

struct PlanetVisual;

class PlanetBackgroundManager : public VisualPlanetManager {
public:
    using VisualPlanetManager::VisualPlanetManager;

    void CreateBackground(const PlanetVisual& look);
    void Update(double dt) override;
    void Destroy() override;

private:
    struct Band {
        Ref<engine::Container> pictures;
        double distance;  ///< How many units the camera moves for each of the band's.
    };
    struct BandStyle;

    engine::Container& AddBand(std::string_view picture, engine::Color color, const BandStyle& style);
    void CheckPosition(double cameraX);

    std::vector<Band> bands;
};
