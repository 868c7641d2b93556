// The categories of goods. A station's three market roles are each one of them.
#pragma once

#include <string>

#include "rules/common/Catalogue.h"

struct GoodsType;
struct PlanetType;

struct MarketType {
    std::string _typeName;
    Rows<PlanetType> _planetTypes;  ///< The planets that the category is associated with.

    std::string Name() const;
    /// The category's goods in catalogue order.
    Rows<GoodsType> GetGoodies() const;

    /// After `PlanetType::Init`.
    static void Init();

    /// The ten categories that rotate among the stations, in the order of rotation: all but `Other`.
    inline static Rows<MarketType> enum_;
    inline static const MarketType *Medicines, *Weapons, *Food, *Technology, *Minerals, *Metals, *Textiles,
        *ConsumerItems, *Chemicals, *NonLegal, *Other;
};
