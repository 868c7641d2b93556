// The galaxy's frame of reference. Positions are light years from Sol (x right, y up) or map pixels (y down);
// each pixel is one cell of the 2048 x 2048 grid in which stars are listed.
#pragma once

#include <cstdint>

/// A star's global id, unpacked.
struct SystemInfo {
    uint32_t secX = 0;
    uint32_t secY = 0;
    uint32_t planetId = 0;  ///< The star's index within its cell.
};

struct GalaxyFrame {
    static constexpr double yearsInPixel = 43.74;
    static constexpr int mapSize = 2048;
    /// Sol's pixel.
    static constexpr int startX = 1025;
    static constexpr int startY = 1591;
    /// The pixel of the Void, the second settled region.
    static constexpr int voidX = 973;
    static constexpr int voidY = 1682;

    static constexpr double yearToPixelX(double x) { return x / yearsInPixel + startX; }
    static constexpr double yearToPixelY(double y) { return -y / yearsInPixel + startY; }
    static constexpr double pixelToYearX(double x) { return (x - startX) * yearsInPixel; }
    static constexpr double pixelToYearY(double y) { return (startY - y) * yearsInPixel; }

    static constexpr bool IsOnMap(int cellX, int cellY) {
        return cellX >= 0 && cellX < mapSize && cellY >= 0 && cellY < mapSize;
    }

    /// A cell's id, which seeds its generated stars.
    static constexpr int GetSectorId(int cellX, int cellY) { return cellX * 10000 + cellY; }

    /// A star's global id, which seeds its system and keys its scan record.
    static constexpr uint32_t GetStarGlobalId(uint32_t secX, uint32_t secY, uint32_t starId) {
        return (secX & 4095) << 20 | (secY & 4095) << 8 | (starId & 255);
    }
    static constexpr SystemInfo GetStarInfoById(uint32_t id) { return {id >> 20, id >> 8 & 4095, id & 255}; }

    /// Light years from Sol's pixel to a cell.
    static double CellDistanceFromSol(int cellX, int cellY);
    /// Whether a cell lies outside both settled regions, where bodies are still to be discovered.
    static bool IsDeepSpace(int cellX, int cellY);
};
