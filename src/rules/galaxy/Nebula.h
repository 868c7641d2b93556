// The nebulae and the labelled landmarks of the galaxy map. The lists, `DBs::NEBULAs` and `DBs::MAP_MARKERS`, are
// filled when the map starts and then last for the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct NebulaItem {
    std::string Name;
    std::string type;  ///< "n" for a nebula; anything else is a planetary nebula.
    double x = 0;      ///< Light years from Sol.
    double y = 0;
    double z = 0;
    std::vector<uint32_t> colors;  ///< The first tints the map picture; all make the flight backdrop.
    uint32_t colors_steps = 0;
    uint32_t colors_noiseSize = 0;
    uint32_t nebulaSizeLy = 0;  ///< Diameter.
    double rotation = 0;        ///< Of its picture on the map, unless that is its own.

    /// The name in the atlas "Stars" of the nebula's own picture, which it need not have.
    std::string OwnTextureName() const;
    /// The picture to tint and turn when it has none.
    std::string_view DefaultTextureName() const;
    /// The diameter, in map pixels, within which a star belongs to the nebula.
    double nebulaSizePixel() const;
    bool CheckInside(double pixelX, double pixelY) const;
};

struct MapMarkerItem {
    std::string Name;
    int x = 0;  ///< Light years from Sol.
    int y = 0;
    std::string Description;  ///< The label shown.
};

struct NebulaDB {
    /// The nebulae that expeditions may ask for, filled by their generator.
    inline static std::vector<const NebulaItem*> nebulas_expeditions;

    /// Appends the generated nebulae to `DBs::NEBULAs`, one to each 3000 ly square of the galaxy, and turns
    /// every nebula at random. Reseeds `Rndm`.
    static void Generate();

    static const NebulaItem* GetNebulaByName(std::string_view name);
    /// The first nebula that may reach into a cell.
    static const NebulaItem* GetNebula(int cellX, int cellY);
};
