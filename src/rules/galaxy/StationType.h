// The six station models and the four purposes that decide what their shops sell, built once at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct StationPurposeType {
    std::string _typeName;

    const std::string& Name() const { return _typeName; }

    inline static const StationPurposeType *HiTech, *TraderPost, *Industrial, *Military;
    inline static std::vector<const StationPurposeType*> enum_;

    static void Init();
};

struct StationType {
    std::string _typeName;    ///< Also the picture's name in the station atlas.
    int _parts = 1;           ///< 1 for a single picture, 3 for three arms around a hub.
    double _partsPivot = 0;   ///< Distance of the hub from the top edge of an arm's picture.
    int ownStationModel = 0;  ///< The number under which a save stores this model for the player's station.
    const StationPurposeType* purpose = nullptr;

    const std::string& Name() const { return _typeName; }

    inline static const StationType *OrbitalDark, *OrbitalWhite, *NovaStation, *FarmStation, *StationHighTech,
        *AsteroidStation;
    inline static std::vector<const StationType*> enum_;

    /// Builds this table and `StationPurposeType`.
    static void Init();
    static const StationType* FindByTypeName(std::string_view key);
    /// The model of the player's station; `OrbitalWhite` for a number that names none.
    static const StationType* OfOwnStation(int modelNumber);
};
