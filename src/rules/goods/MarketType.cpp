/*
 * Builds the table of goods categories and answers queries on it. `Init` fills `enum_` and the
 * named pointers together, then takes `Other` out of the list, so that loops over `enum_` skip it
 * while `MarketType::Other` still points at its row.
 */
#include "rules/goods/MarketType.h"

#include "rules/common/lang.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/goods/GoodsType.h"

// The planet lists copy the `PlanetType` pointers as they stand at this call, hence the required
// order.
void MarketType::Init() {
    using P = PlanetType;
    const Rows<PlanetType> living{P::planetEarth, P::planetWaterWorld, P::planetAmmonia, P::planetGasGiantWaterLife,
                                  P::planetGasGiantAmmoniaLife};

    // clang-format off
    BuildRows(enum_, {
        {Medicines,     {"Medicines",     living}},
        {Weapons,       {"Weapons",       {P::planetMetalRich, P::planetHighMetal, P::planetRocky, P::planetIcy}}},
        {Food,          {"Food",          living}},
        {Technology,    {"Technology",    {P::planetRocky, P::planetIcy}}},
        {Minerals,      {"Minerals",      {P::planetGasGiantType1, P::planetGasGiantType2, P::planetGasGiantType3}}},
        {Metals,        {"Metals",        {P::planetMetalRich, P::planetHighMetal, P::planetRocky, P::planetIcy}}},
        {Textiles,      {"Textiles",      {P::planetEarth, P::planetRocky, P::planetAmmonia, P::planetIcy}}},
        {ConsumerItems, {"ConsumerItems", living}},
        {Chemicals,     {"Chemicals",     {P::planetEarth, P::planetAmmonia, P::planetIcy}}},
        {NonLegal,      {"NonLegal",      {P::planetGasGiantType4, P::planetGasGiantType5, P::planetIcy}}},
        {Other,         {"Other",         {P::planetGasGiantType5}}},
    });
    // clang-format on
    std::erase(enum_, Other);
}

std::string MarketType::Name() const {
    return textOr("MarketType" + _typeName, _typeName);
}

// Compares market pointers, so it also works for `Other`, and yields nothing until
// `GoodsType::Init` has run.
Rows<GoodsType> MarketType::GetGoodies() const {
    return RowsWhere(GoodsType::enum_, &GoodsType::_market, this);
}
