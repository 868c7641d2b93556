#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "rules/galaxy/GalaxyMap.h"

namespace {

constexpr int kSlots = 12;
constexpr int kRings = 8;
constexpr double kRingWidth = GalaxyMap::ZoneLen / GalaxyMap::yearsInPixel;

/// Clockwise on the map from the right. A whole turn, which Sol's row has to the right of Sol, gives `kSlots`.
int SlotOf(int dx, int dy) {
    // The axes are edges of slots, where rounding must not decide.
    if (dy == 0) return dx > 0 ? kSlots : kSlots / 2;
    if (dx == 0) return dy > 0 ? kSlots / 4 : kSlots * 3 / 4;
    return toInt((kPi - std::atan2(dy, -dx)) / GalaxyMap::ZoneAngle);
}

std::string OffsetLetters(int offset) {
    constexpr int kLetters = 26;
    const int size = std::abs(offset);
    return {static_cast<char>('A' + size / kLetters), static_cast<char>('a' + size % kLetters)};
}

/// An offset of 0 gives B whatever the sign of the other.
char QuadrantLetter(int offsetX, int offsetY) {
    if (offsetX < 0 && offsetY > 0) return 'E';
    if (offsetX < 0 && offsetY < 0) return 'D';
    if (offsetX > 0 && offsetY < 0) return 'C';
    return 'B';
}

}  // namespace

void GalaxyMap::GenSectors(std::vector<std::string> names) {
    Sectors.clear();
    SectorsX.clear();
    SectorsY.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int ring = 0; ring < kRings; ++ring) {
            const size_t index = Sectors.size();
            Sectors.push_back(index < names.size() ? std::move(names[index]) : fmt::format("Sector-{}", index));
            const int radius = toInt(ring * kRingWidth + kRingWidth / 2);
            const double angle = slot * ZoneAngle + ZoneAngle / 2;
            SectorsX.push_back(startX + toInt(radius * std::cos(angle)));
            SectorsY.push_back(startY + toInt(radius * std::sin(angle)));
        }
    }
}

int GalaxyMap::GetSectorID(int pixelX, int pixelY) {
    const int dx = pixelX - startX;
    const int dy = pixelY - startY;
    const int slot = SlotOf(dx, dy);
    if (slot == kSlots) return 0;
    // The map's top corners lie beyond the last ring and count as part of it.
    const int ring = toInt(toInt(std::sqrt(1.0 * dx * dx + 1.0 * dy * dy)) / kRingWidth);
    return slot * kRings + std::min(ring, kRings - 1);
}

SectorName GalaxyMap::GetSecName(int pixelX, int pixelY) {
    const int sector = GetSectorID(pixelX, pixelY);
    const int offsetX = SectorsX.at(sector) - pixelX;
    const int offsetY = SectorsY.at(sector) - pixelY;
    return {Sectors.at(sector),
            fmt::format("{}-{} {}", OffsetLetters(offsetX), OffsetLetters(offsetY), QuadrantLetter(offsetX, offsetY))};
}
