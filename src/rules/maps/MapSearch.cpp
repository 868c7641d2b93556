/*
 * Resolves typed text, or the player's own station, to a place on the map. `SearchMap` tries
 * catalogue stars first, then either a generated name or a station, depending on the number of
 * words. `MapPlace::Show` then moves the live map there.
 */
#include "rules/maps/MapSearch.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"

namespace {

const RealStar* FindStar(std::string_view words) {
    const std::string wanted = toUpperCase(words);
    const RealStar* firstPartial = nullptr;
    for (const RealStar& star : DBs::STARS) {
        const std::string name = toUpperCase(star.Name);
        if (name == wanted) return &star;
        // The first partial match is only remembered, because an exact match further down the list
        // must still win.
        if (!firstPartial && contains(name, wanted)) firstPartial = &star;
    }
    return firstPartial;
}

/// "Aa" is 0 and "Bd" is 29. Far from a sector's centre the first letter runs past Z.
std::optional<int> ReadOffset(std::string_view pair) {
    constexpr int kLetters = 26;
    const std::u32string letters = utf8Decode(pair);
    if (letters.size() < 2) return std::nullopt;
    // No upper bound is set on the first letter: "[", the character after "Z", counts as 26, so
    // "[a" is 676.
    return (static_cast<int>(letters[0]) - 'A') * kLetters + (static_cast<int>(letters[1]) - 'a');
}

/// The reverse of `GalaxyMap::GetSecName`, for the three words of "Zone Eg-Bd D12".
std::optional<MapPlace> ReadGeneratedName(const std::vector<std::string>& words) {
    const std::vector<std::string> pairs = split(words[1], "-");
    // The sector's name is matched in any case, but the letter pairs are read as typed.
    const auto sector = std::ranges::find(GalaxyMap::Sectors, toLowerCase(words[0]), toLowerCase);
    if (pairs.size() != 2 || words[2].empty() || sector == GalaxyMap::Sectors.end()) return std::nullopt;
    const std::optional<int> offsetX = ReadOffset(pairs[0]);
    const std::optional<int> offsetY = ReadOffset(pairs[1]);
    if (!offsetX || !offsetY) return std::nullopt;

    const char quadrant = words[2].front();
    const auto index = sector - GalaxyMap::Sectors.begin();
    // The quadrant letter gives the signs: D is plus for both axes, E is plus x and minus y, C is
    // minus x and plus y, and any other letter is minus for both. "Eg-Bd D12" thus lies 110 right
    // of the sector's centre and 29 further along y.
    const int x = GalaxyMap::SectorsX[index] + (quadrant == 'D' || quadrant == 'E' ? *offsetX : -*offsetX);
    const int y = GalaxyMap::SectorsY[index] + (quadrant == 'C' || quadrant == 'D' ? *offsetY : -*offsetY);
    // The number is only checked for being non-zero here; the star itself is found later by the
    // joined name.
    const int number = toInt(parseNumber(utf8Substr(words[2], 1)));
    if (x == 0 || y == 0 || number == 0) return std::nullopt;
    return MapPlace{static_cast<double>(x), static_cast<double>(y), join(words, " ")};
}

}  // namespace

void MapPlace::Show() const {
    // The move comes first, since the name is looked for around the new position.
    GalaxyMap::_instance->MoveToPoint(x, y);
    GalaxyMap::_instance->SelectStarByName(starName);
}

std::optional<MapPlace> SearchMap(std::string_view words) {
    // An empty text would count as part of every star's name.
    if (words.empty()) return std::nullopt;
    const RealStar* star = FindStar(words);
    if (!star) {
        const std::vector<std::string> parts = split(words, " ");
        // A text of three words ends here, whether or not it can be read.
        if (parts.size() == 3) return ReadGeneratedName(parts);
        if (const StationDBItem* station = DBs::GetStationByNamePart(toLowerCase(words))) star = station->systemObject;
    }
    if (!star) return std::nullopt;
    // A catalogue star has its exact position, so no name is passed on.
    return MapPlace{star->x_pixel, star->y_pixel};
}

std::optional<MapPlace> OwnStationPlace() {
    const OwnStationData& station = Game::save->_ownStation;
    if (!station.MsgStateGet(OwnStationData::msg_isFoundNew)) return std::nullopt;
    // The station stores its place in galaxy coordinates, which are converted to map pixels.
    return MapPlace{GalaxyFrame::yearToPixelX(station._secX), GalaxyFrame::yearToPixelY(station._secY)};
}
