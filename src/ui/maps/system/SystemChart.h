// The system map's picture of what stands still: halos, orbits, belts, bodies, stations, the gate and encounters.
// Its origin is the system's.
#pragma once

#include "engine/display/Container.h"
#include "rules/galaxy/PlanetConfig.h"

class SystemProjection;
namespace engine {
class Image;
class MeshBatch;
}  // namespace engine

class SystemChart : public engine::Container {
public:
    explicit SystemChart(const SystemProjection& projection);
    ~SystemChart() override;

    /// Draws the current system anew.
    void Draw(const SystemObjects& objects);

private:
    /// Returns the height of the body's icon.
    double DrawBody(const PlanetConfig& body);
    void DrawHalo(const PlanetConfig& star);
    /// Between two radii, in light seconds, around a star.
    void DrawRing(const PlanetConfig& center, double from, double to);
    void DrawStations(const SystemObjects& objects, double bodyIconHeight);
    void DrawEncounters();
    Ref<engine::Image> AddIcon(std::string_view picture, engine::Point lightSeconds, double scale);

    const SystemProjection& view;
    Ref<engine::Container> starHalos;
    Ref<engine::MeshBatch> orbits;
    Ref<engine::Container> icons;
};
