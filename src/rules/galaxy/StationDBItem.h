// One station of the catalogue. `DBs::STATIONS` owns the records, which keep their addresses for the whole run.
#pragma once

#include <string>

struct FactionType;
struct MarketType;
struct RealStar;
struct StationType;

struct StationDBItem {
    std::string Name;
    std::string system;
    const StationType* type = nullptr;
    std::string fraction;  ///< The owner's faction key; other texts, such as "None", occur.
    int planetID = 0;      ///< The body it orbits, as an index into its system's objects; 0 is the main star.

    /// The market roles, dealt anew by each rotation of the markets; any of them may be empty.
    const MarketType* GoodsSelling = nullptr;
    const MarketType* GoodsBuyingHigh = nullptr;
    const MarketType* GoodsBuyingNeutral = nullptr;

    const RealStar* systemObject = nullptr;  ///< Its star, when the catalogue has one of that name.

    /// The owner; `Independent` when `fraction` names no faction.
    const FactionType* fractionType() const;
    /// Clears the roles in illegal goods that the security of the station's system rules out.
    void ApplyLegalityRule();
};
