// Everything that can be traded, carried, mined or dropped. Saves and data files name goods by `_typeName`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/common/Catalogue.h"
#include "rules/goods/MarketType.h"

struct GoodsType {
    std::string _typeName;
    const MarketType* _market;
    double _basicCost;          ///< Thousands of credits a unit at a neutral market.
    bool _showOnMarket = true;  ///< False for what no station lists.

    std::string Name() const;

    /// After `MarketType::Init`.
    static void Init();
    /// Null for an unknown key.
    static const GoodsType* getByName(std::string_view typeName) { return FindRow(enum_, typeName); }

    /// An unseeded pick in which cheaper goods are likelier; null for an empty list.
    static const GoodsType* GetRandomGoods(const Rows<GoodsType>& list);
    /// The chance of each in that pick, in per cent.
    static std::vector<double> GetGoodsDropChances(const Rows<GoodsType>& list);
    /// `count` different goods: `forced` first, unless it is null, then one seeded draw each among the first
    /// `poolSize` of the list.
    static Rows<GoodsType> GetRandomMaterials(const Rows<GoodsType>& list, int count, const GoodsType* forced,
                                              int poolSize);

    inline static Rows<GoodsType> enum_;
    inline static Rows<GoodsType> enumNonLegal, enumMedicines, enumFood, enumTechnology, enumWeapons, enumTextiles,
        enumMetals, enumConsumerItems, enumChemicals, enumMinerals;

    inline static const GoodsType *Narcotics, *Slaves, *BasicMedicines, *NanoMedicines, *Grain, *Fish, *Tea, *Meat,
        *FruitAndVegetables, *ComputerComponents, *Robotics, *PersonalWeapons, *BattleWeapons, *Leather,
        *NaturalFabrics, *SyntheticFabrics, *MilitaryFabrics, *Aluminium, *Gold, *Titanium, *Copper, *Iron, *Platinum,
        *Thorium, *Uranium, *Samarium, *Hafnium, *Thallium, *Tantalum, *SurvivalEquipment, *Clothing,
        *DomesticAppliances, *Oil, *HydrogenFuel, *Water, *LiquidOxygen, *Diamonds, *Alexandrite, *Bouxite, *Gallite,
        *Coltan, *Bromellite, *Rutile, *Uraninite, *Monazite, *Painite, *Lepidolite, *LithiumHydroxide,
        *MethaneClathrate, *EscapePod, *AnglerEye, *AnglerFang, *AutomatonComponent, *EscapePodRare, *EscapePodPirate,
        *EscapePodRarePirate, *ZentarksDiamond, *Drone, *VoidOpal, *Musgravite;
};
