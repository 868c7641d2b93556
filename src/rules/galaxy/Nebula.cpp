/*
 * Scatters generated nebulae over a square grid, adds them to those already listed, and answers
 * which nebula a name, a cell or a star belongs to. Positions and sizes are kept in light years
 * and converted to map pixels for the test on a star. The lookups hand out pointers into
 * `DBs::NEBULAs`, so its elements must stay in place while such pointers are held.
 */
#include "rules/galaxy/Nebula.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFrame.h"

namespace {

// The grid of generated nebulae, in light years.
constexpr int kGridSize = 19;
// Column 1 starts at x = -28900 and column 19 ends at 28100; the rows run down from y = 53800 to
// -3200.
constexpr int kGridLeft = -28900;
constexpr int kGridTop = 53800;
constexpr int kSquare = 3000;
// Centres keep this far from the edges of their square. The largest radius is 60 ly, or 69 with
// the map's enlargement, so generated nebulae cannot overlap.
constexpr int kMargin = 200;

constexpr std::array<uint32_t, 4> kGeneratedColors{0xFF7E578C, 0xFF8E6D5E, 0xFF6A839A, 0xFF9A6A91};

NebulaItem DrawNebula(std::string name, int left, int bottom) {
    const bool planetary = Rndm::integer(0, 2) != 0;
    NebulaItem nebula{.Name = std::move(name), .type = planetary ? "p" : "n"};
    nebula.x = Rndm::float_(left + kMargin, left + kSquare - kMargin);
    nebula.y = Rndm::float_(bottom + kMargin, bottom + kSquare - kMargin);
    nebula.nebulaSizeLy = planetary ? Rndm::integer(30, 50) : Rndm::integer(50, 120);
    nebula.colors = {Rndm::pick(kGeneratedColors), 0xFF000000};
    nebula.colors_steps = 25;
    nebula.colors_noiseSize = 2;
    return nebula;
}

}  // namespace

std::string NebulaItem::OwnTextureName() const {
    std::string picture = "Nebula" + Name;
    // Only the first blank is replaced: "A B C" gives "NebulaA_B C".
    if (const size_t blank = picture.find(' '); blank != std::string::npos) picture[blank] = '_';
    return picture;
}

std::string_view NebulaItem::DefaultTextureName() const {
    return type == "n" ? "NebulaDefault" : "NebulaDefaultPlanetary";
}

double NebulaItem::nebulaSizePixel() const {
    return nebulaSizeLy / GalaxyFrame::yearsInPixel * 1.15;
}

bool NebulaItem::CheckInside(double pixelX, double pixelY) const {
    const double dx = pixelX - GalaxyFrame::yearToPixelX(x);
    const double dy = pixelY - GalaxyFrame::yearToPixelY(y);
    return std::sqrt(dx * dx + dy * dy) < nebulaSizePixel() / 2;
}

void NebulaDB::Generate() {
    // The fixed seed gives the same nebulae in each run. An added, removed or reordered draw
    // changes those that follow it.
    Rndm::reseed(1);
    int number = 0;
    for (int column = 1; column <= kGridSize; ++column) {
        for (int row = 1; row <= kGridSize; ++row) {
            // The number runs on across columns: the first column ends with A1B19 and the second
            // starts with A2B20.
            DBs::NEBULAs.push_back(DrawNebula(fmt::format("A{}B{}", column, ++number),
                                              kGridLeft + kSquare * (column - 1), kGridTop - kSquare * row));
        }
    }
    // Turning comes after all placing, so the number of nebulae listed beforehand affects the
    // rotations but not the generated positions.
    for (NebulaItem& nebula : DBs::NEBULAs) nebula.rotation = Rndm::float_(0, kTwoPi);
}

const NebulaItem* NebulaDB::GetNebulaByName(std::string_view name) {
    const auto found = std::ranges::find(DBs::NEBULAs, name, &NebulaItem::Name);
    return found == DBs::NEBULAs.end() ? nullptr : &*found;
}

const NebulaItem* NebulaDB::GetNebula(int cellX, int cellY) {
    const double cornerX = GalaxyFrame::pixelToYearX(cellX);
    const double cornerY = GalaxyFrame::pixelToYearY(cellY);
    for (const NebulaItem& nebula : DBs::NEBULAs) {
        // A coarse square test around the cell's corner, one cell plus the radius each way;
        // `CheckInside` then decides for each star. Where two nebulae qualify, the one listed
        // earlier wins.
        const double reach = GalaxyFrame::yearsInPixel + nebula.nebulaSizeLy / 2.0;
        if (std::abs(nebula.x - cornerX) <= reach && std::abs(nebula.y - cornerY) <= reach) return &nebula;
    }
    return nullptr;
}
