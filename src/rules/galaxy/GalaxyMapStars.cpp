#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/core/Faults.h"
#include "engine/core/Parallel.h"
#include "engine/display/PixelBuffer.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/StarPickers.h"

/// What the chart keeps of its three pictures: each cell's star density and zone colour, and the galaxy picture's
/// colour for each block. A picture is cut down to this as soon as it is read, so that the three are never held for
/// long.
struct ChartTables {
    std::vector<uint8_t> density;
    /// Indices into `zoneColours`: the zone picture has a couple of thousand colours, and an index is half a colour.
    std::vector<uint16_t> zones;
    std::vector<uint32_t> zoneColours;
    std::vector<uint32_t> blocks;
    std::array<bool, 3> missing{};
};

namespace {

constexpr int kMapSize = GalaxyFrame::mapSize;
constexpr int kBlockSize = 8;
constexpr int kBlocks = kMapSize / kBlockSize;
/// A cell shows one catalogue star in each of its 100 x 100 sub-squares.
constexpr int kSubSquares = 100;
constexpr int kLargestLattice = 10;

constexpr std::array kChartPictureFiles{"images/galaxyMap/galaxyMapBW_2048.png",
                                        "images/galaxyMap/galaxyMapRGB_2048.png",
                                        "images/galaxyMap2/galaxyMapColor.jpg"};
size_t CellIndex(int cellX, int cellY) {
    return static_cast<size_t>(cellY) * kMapSize + cellX;
}

void TakeDensity(const engine::PixelBuffer& picture, ChartTables& tables) {
    tables.density.resize(CellIndex(0, kMapSize));
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) tables.density[CellIndex(x, y)] = engine::blueOf(picture.pixel(x, y));
    }
}

void TakeZones(const engine::PixelBuffer& picture, ChartTables& tables) {
    tables.zones.resize(CellIndex(0, kMapSize));
    std::unordered_map<uint32_t, uint16_t> indexOf;
    uint32_t last = 0;
    uint16_t lastIndex = 0;
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            const uint32_t colour = picture.pixel(x, y);
            if (colour != last || tables.zoneColours.empty()) {
                last = colour;
                const auto known = indexOf.find(colour);
                if (known != indexOf.end()) {
                    lastIndex = known->second;
                } else if (tables.zoneColours.size() <= UINT16_MAX) {
                    lastIndex = static_cast<uint16_t>(tables.zoneColours.size());
                    indexOf.emplace(colour, lastIndex);
                    tables.zoneColours.push_back(colour);
                } else {
                    // More colours than an index tells apart: the last one stands for the rest.
                    lastIndex = UINT16_MAX;
                }
            }
            tables.zones[CellIndex(x, y)] = lastIndex;
        }
    }
}

/// Each block is represented by its last pixel.
void TakeBlocks(const engine::PixelBuffer& picture, ChartTables& tables) {
    for (int y = kBlockSize - 1; y < kMapSize; y += kBlockSize) {
        for (int x = kBlockSize - 1; x < kMapSize; x += kBlockSize) tables.blocks.push_back(picture.pixel(x, y));
    }
}

/// All at once on all cores, or one picture after another, which holds a third of the memory.
ChartTables ReadChart(const std::string& assetsFolder, bool oneAtATime) {
    ChartTables tables;
    constexpr std::array kTake{TakeDensity, TakeZones, TakeBlocks};
    const auto read = [&](int i) {
        const auto picture = engine::PixelBuffer::load(assetsFolder + "/" + kChartPictureFiles[i]);
        tables.missing[i] = !picture;
        kTake[i](picture.value_or(engine::PixelBuffer()), tables);
    };
    if (oneAtATime) {
        for (int i = 0; i < static_cast<int>(kChartPictureFiles.size()); ++i) read(i);
    } else {
        parallelFor(static_cast<int>(kChartPictureFiles.size()), read);
    }
    return tables;
}

/// The pictures being read ahead, and from which folder.
struct PicturesAhead {
    std::string assetsFolder;
    std::future<ChartTables> pictures;
};
PicturesAhead picturesAhead;

/// Thins half of the cells, so that stars come in clumps and gaps. `roll` is one draw of [0, 100).
uint8_t Thinned(unsigned density, int roll) {
    if (density <= 3 || roll >= 50) return static_cast<uint8_t>(density);
    const double divisor = roll < 10 ? 3 : roll < 30 ? 2 : 1.5;
    return static_cast<uint8_t>(density / divisor);
}

int SubSquare(double fractionOfCell) {
    return std::min(toInt(roundHalfUp(fractionOfCell * kSubSquares)), kSubSquares - 1);
}

/// The density from which a cell's stars are generated. Around Sol the catalogue supplies nearly all stars.
int GeneratedDensity(int cellX, int cellY) {
    if (std::abs(cellX - GalaxyFrame::startX) <= 1 && std::abs(cellY - GalaxyFrame::startY) <= 1) return 1;
    const int density = GalaxyMap::DensityAt(cellX, cellY);
    return density > 1 ? toInt(density / 1.5) : density;
}

/// The stars of one cell while they are being listed.
class CellListing {
public:
    CellListing(int x, int y) : cellX(x), cellY(y), id(GalaxyFrame::GetSectorId(x, y)) {
        const SectorName name = GalaxyMap::GetSecName(x, y);
        namePrefix = joined({name.zone, " ", name.sector});
    }

    /// An unnamed catalogue star is named here, for the rest of the run.
    void AddCatalogueStars() {
        for (RealStar* star : GalaxyMap::GetRealStars(cellX, cellY)) {
            const int index = static_cast<int>(stars.size());
            if (star->Name.empty()) star->Name = NameOf(index);
            stars.push_back({star->x_pixel, star->y_pixel, star->type, id, star->Name, index, cellX, cellY,
                             star->security, GalaxyMap::DensityAt(cellX, cellY), true});
        }
    }

    /// One candidate to each point of a jittered lattice. A dropped candidate leaves a gap in the indices.
    void AddGeneratedStars() {
        Rndm::reseed(id);
        const int density = GeneratedDensity(cellX, cellY);
        const int firstIndex = static_cast<int>(stars.size());
        const int side = std::clamp(toInt(std::sqrt(density)), stars.empty() ? 0 : 1, kLargestLattice);
        for (int candidate = 0; candidate < side * side; ++candidate) {
            const double step = 1.0 / side;
            const int column = candidate % side;
            const int row = candidate / side;
            const double x = cellX + (column + 0.5) * step + Rndm::float_(0, step / 1.3);
            const double y = cellY + row * step + Rndm::float_(0, step / 1.3);
            if (HasStarWithin(x, y, step * step / 2)) continue;

            const PlanetType* type = StarGroups::GetByZone(GalaxyMap::ZoneAt(cellX, cellY));
            const int index = firstIndex + candidate;
            stars.push_back({x, y, type, id, NameOf(index), index, cellX, cellY, SystemSafety::Anarchy, density});
        }
    }

    void MarkNebula() {
        const NebulaItem* nebula = NebulaDB::GetNebula(cellX, cellY);
        if (!nebula) return;
        for (MarkerInfo& star : stars) {
            if (nebula->CheckInside(star.x_pixel, star.y_pixel)) star.Nebula = nebula;
        }
    }

    std::vector<MarkerInfo> stars;

private:
    std::string NameOf(int index) const { return namePrefix + std::to_string(index); }

    bool HasStarWithin(double x, double y, double squaredDistance) const {
        // The latest stars are the nearest on the lattice.
        return std::any_of(stars.rbegin(), stars.rend(), [&](const MarkerInfo& star) {
            return (star.x_pixel - x) * (star.x_pixel - x) + (star.y_pixel - y) * (star.y_pixel - y) < squaredDistance;
        });
    }

    const int cellX;
    const int cellY;
    const int id;
    std::string namePrefix;
};

}  // namespace

void GalaxyMap::Chart(const nlohmann::json& sectors, const nlohmann::json& nebulae, const nlohmann::json& landmarks,
                      const std::string& assetsFolder) {
    GalaxyFiles::ReadNebulae(nebulae);
    GalaxyFiles::ReadLandmarks(landmarks);
    GenSectors(GalaxyFiles::ReadSectorNames(sectors));

    const bool readAhead = picturesAhead.pictures.valid() && picturesAhead.assetsFolder == assetsFolder;
    ChartTables tables = readAhead ? picturesAhead.pictures.get() : ReadChart(assetsFolder, false);
    for (size_t i = 0; i < kChartPictureFiles.size(); ++i) {
        if (tables.missing[i]) reportMissing("picture", kChartPictureFiles[i]);
    }
    makeDistributionMap(std::move(tables));
    NebulaDB::Generate();
}

void GalaxyMap::makeDistributionMap(ChartTables tables) {
    Rndm::reseed(0);
    densityMap.resize(CellIndex(0, kMapSize));
    // One draw for each cell, in the order of the cells, so the rows can go to all cores.
    parallelFor(kMapSize, [&](int y) {
        for (int x = 0; x < kMapSize; ++x) {
            const size_t cell = CellIndex(x, y);
            densityMap[cell] = Thinned(tables.density[cell], Rndm::integerAhead(cell + 1, 0, 100));
        }
    });
    Rndm::skip(densityMap.size());
    zoneMap = std::move(tables.zones);
    zoneColours = std::move(tables.zoneColours);
    bgBrightnessMap = std::move(tables.blocks);
}

uint32_t GalaxyMap::ZoneAt(int cellX, int cellY) {
    return IsOnMap(cellX, cellY) ? zoneColours.at(zoneMap.at(CellIndex(cellX, cellY))) : 0;
}

void GalaxyMap::ReadChartPicturesAhead(const std::string& assetsFolder) {
    if (IsCharted() || picturesAhead.pictures.valid()) return;
    picturesAhead = {assetsFolder, std::async(std::launch::async, ReadChart, assetsFolder, true)};
}

int GalaxyMap::DensityAt(int cellX, int cellY) {
    return IsOnMap(cellX, cellY) ? densityMap.at(CellIndex(cellX, cellY)) : 0;
}

unsigned GalaxyMap::BrightnessAt(int pixelX, int pixelY) {
    if (!IsOnMap(pixelX, pixelY)) return 0;
    const uint32_t color = bgBrightnessMap.at(pixelY / kBlockSize * kBlocks + pixelX / kBlockSize);
    return engine::redOf(color) + engine::greenOf(color) + engine::blueOf(color);
}

std::vector<RealStar*> GalaxyMap::GetRealStars(int cellX, int cellY) {
    std::vector<RealStar*> shown;
    std::bitset<size_t{kSubSquares} * kSubSquares> reserved;
    for (RealStar& star : DBs::STARS) {
        const double inX = star.x_pixel - cellX;
        const double inY = star.y_pixel - cellY;
        if (!(inX >= 0 && inX < 1 && inY >= 0 && inY < 1 && star.IsWithinMapSlab())) continue;
        const int subSquare = SubSquare(inX) * kSubSquares + SubSquare(inY);
        if (!reserved[subSquare]) shown.push_back(&star);
        reserved[subSquare] = true;
    }
    return shown;
}

std::vector<MarkerInfo> GalaxyMap::GetStars(int cellX, int cellY) {
    if (!IsOnMap(cellX, cellY)) return {};
    CellListing cell(cellX, cellY);
    cell.AddCatalogueStars();
    cell.AddGeneratedStars();
    cell.MarkNebula();
    return std::move(cell.stars);
}
