/*
 * Builds the table of goods with their base costs and the lists per category, then picks goods at
 * random in two ways. GetRandomGoods favours cheap goods through weights derived from the costs in
 * the list at hand, and GetGoodsDropChances turns the same weights into percentages, so the two
 * agree. GetRandomMaterials ignores cost and draws several different goods from the front of a
 * list. MarketType has to be built before Init, which reads its categories.
 */
#include "rules/goods/GoodsType.h"

#include <algorithm>
#include <numeric>

#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/goods/WeightedPick.h"

namespace {

/// Mirrors the costs within their own range: the dearest weighs what the cheapest costs, and the other way round.
std::vector<double> DropWeights(const Rows<GoodsType>& list) {
    std::vector<double> weights;
    // The minimum and maximum of an empty range are undefined, so this must come before them.
    if (list.empty()) return weights;
    const auto [cheapest, dearest] = std::ranges::minmax(list, {}, &GoodsType::_basicCost);
    for (const GoodsType* goods : list) {
        // Food costs 0.1 to 0.2, so Grain weighs 0.2 - 0.1 + 0.1 = 0.2 and Fish 0.1: Grain is
        // twice as likely. No weight falls below the cheapest cost, so positive costs give
        // positive weights, and equal costs give equal ones. The weights depend on the whole list,
        // so the same goods can weigh differently in another.
        weights.push_back(dearest->_basicCost - goods->_basicCost + cheapest->_basicCost);
    }
    return weights;
}

}  // namespace

void GoodsType::Init() {
    using M = MarketType;
    using globalSettings2::mining;
    // Names the optional last field of a row. The four escape pods and the drone set it to false;
    // the other rows leave it at its default.
    constexpr bool kUnlisted = false;

    // clang-format off
    BuildRows(enum_, {
        // row                 key                    category          basic cost
        {Narcotics,           {"Narcotics",           M::NonLegal,      4.2}},
        {Slaves,              {"Slaves",              M::NonLegal,      7.2}},
        {BasicMedicines,      {"BasicMedicines",      M::Medicines,     0.3}},
        {NanoMedicines,       {"NanoMedicines",       M::Medicines,     0.6}},
        {Grain,               {"Grain",               M::Food,          0.1}},
        {Fish,                {"Fish",                M::Food,          0.2}},
        {Tea,                 {"Tea",                 M::Food,          0.12}},
        {Meat,                {"Meat",                M::Food,          0.15}},
        {FruitAndVegetables,  {"FruitAndVegetables",  M::Food,          0.11}},
        {ComputerComponents,  {"ComputerComponents",  M::Technology,    0.8}},
        {Robotics,            {"Robotics",            M::Technology,    1}},
        {PersonalWeapons,     {"PersonalWeapons",     M::Weapons,       0.8}},
        {BattleWeapons,       {"BattleWeapons",       M::Weapons,       1}},
        {Leather,             {"Leather",             M::Textiles,      0.8}},
        {NaturalFabrics,      {"NaturalFabrics",      M::Textiles,      0.3}},
        {SyntheticFabrics,    {"SyntheticFabrics",    M::Textiles,      0.2}},
        {MilitaryFabrics,     {"MilitaryFabrics",     M::Textiles,      0.7}},
        {Aluminium,           {"Aluminium",           M::Metals,        0.1}},
        {Gold,                {"Gold",                M::Metals,        0.85}},
        {Titanium,            {"Titanium",            M::Metals,        0.2}},
        {Copper,              {"Copper",              M::Metals,        0.23}},
        {Iron,                {"Iron",                M::Metals,        0.1}},
        {Platinum,            {"Platinum",            M::Metals,        2.2}},
        {Thorium,             {"Thorium",             M::Metals,        0.78}},
        {Uranium,             {"Uranium",             M::Metals,        0.39}},
        {Samarium,            {"Samarium",            M::Metals,        0.82}},
        {Hafnium,             {"Hafnium",             M::Metals,        3.1}},
        {Thallium,            {"Thallium",            M::Metals,        0.32}},
        {Tantalum,            {"Tantalum",            M::Metals,        0.29}},
        {SurvivalEquipment,   {"SurvivalEquipment",   M::ConsumerItems, 0.1}},
        {Clothing,            {"Clothing",            M::ConsumerItems, 0.08}},
        {DomesticAppliances,  {"DomesticAppliances",  M::ConsumerItems, 0.12}},
        {Oil,                 {"Oil",                 M::Chemicals,     0.15}},
        {HydrogenFuel,        {"HydrogenFuel",        M::Chemicals,     0.11}},
        {Water,               {"Water",               M::Chemicals,     0.06}},
        {LiquidOxygen,        {"LiquidOxygen",        M::Chemicals,     0.17}},
        {Diamonds,            {"Diamonds",            M::Minerals,      1 * mining}},
        {Alexandrite,         {"Alexandrite",         M::Minerals,      2.1 * mining}},
        {Bouxite,             {"Bouxite",             M::Minerals,      0.05 * mining}},
        {Gallite,             {"Gallite",             M::Minerals,      0.2 * mining}},
        {Coltan,              {"Coltan",              M::Minerals,      0.09 * mining}},
        {Bromellite,          {"Bromellite",          M::Minerals,      0.8 * mining}},
        {Rutile,              {"Rutile",              M::Minerals,      0.08 * mining}},
        {Uraninite,           {"Uraninite",           M::Minerals,      0.21 * mining}},
        {Monazite,            {"Monazite",            M::Minerals,      1.3 * mining}},
        {Painite,             {"Painite",             M::Minerals,      1.1 * mining}},
        {Lepidolite,          {"Lepidolite",          M::Minerals,      0.15 * mining}},
        {LithiumHydroxide,    {"LithiumHydroxide",    M::Minerals,      0.22 * mining}},
        {MethaneClathrate,    {"MethaneClathrate",    M::Minerals,      0.25 * mining}},
        {EscapePod,           {"EscapePod",           M::Other,         10, kUnlisted}},
        {AnglerEye,           {"AnglerEye",           M::Other,         150}},
        {AnglerFang,          {"AnglerFang",          M::Other,         25}},
        {AutomatonComponent,  {"AutomatonComponent",  M::Other,         300}},
        {EscapePodRare,       {"EscapePodRare",       M::Other,         20, kUnlisted}},
        {EscapePodPirate,     {"EscapePodPirate",     M::Other,         10, kUnlisted}},
        {EscapePodRarePirate, {"EscapePodRarePirate", M::Other,         20, kUnlisted}},
        {ZentarksDiamond,     {"Zentarks Diamond",    M::Other,         450}},
        {Drone,               {"Drone",               M::Other,         0.1, kUnlisted}},
        {VoidOpal,            {"VoidOpal",            M::Minerals,      15 * mining}},
        {Musgravite,          {"Musgravite",          M::Minerals,      10 * mining}},
    });
    // clang-format on

    enumNonLegal = M::NonLegal->GetGoodies();
    // Each list is a snapshot taken now, so it has to follow BuildRows, and a later change to the
    // table would not reach it. M::Other gets no list here.
    enumMedicines = M::Medicines->GetGoodies();
    enumFood = M::Food->GetGoodies();
    enumTechnology = M::Technology->GetGoodies();
    enumWeapons = M::Weapons->GetGoodies();
    enumTextiles = M::Textiles->GetGoodies();
    enumMetals = M::Metals->GetGoodies();
    enumConsumerItems = M::ConsumerItems->GetGoodies();
    enumChemicals = M::Chemicals->GetGoodies();
    // Each mineral's cost carries the factor mining. In a list of minerals alone it cancels out of
    // the drop chances; in a mixed list it shifts them.
    enumMinerals = M::Minerals->GetGoodies();
}

std::string GoodsType::Name() const {
    // Iron looks up "GoodsIron". The one exception has a space in its key and a text key without
    // the prefix. It is recognised by address, so a copy of that row would not be.
    return text(this == ZentarksDiamond ? "ZentarksDiamond" : "Goods" + _typeName);
}

const GoodsType* GoodsType::GetRandomGoods(const Rows<GoodsType>& list) {
    // The weights are in list order, so the picked index applies to list directly. The empty case
    // is settled before any weight is asked for.
    return list.empty() ? nullptr : list[WeightedPick(DropWeights(list))];
}

std::vector<double> GoodsType::GetGoodsDropChances(const Rows<GoodsType>& list) {
    std::vector<double> chances = DropWeights(list);
    const double total = std::accumulate(chances.begin(), chances.end(), 0.0);
    // For an empty list total is 0, but then there is no entry to divide.
    for (double& chance : chances) chance = 100 * chance / total;
    return chances;
}

// Returns distinct goods, the forced one first. With count 3, poolSize 5 and a forced good from
// the pool, two more are drawn from the remaining four. The result falls short of count when the
// pool runs out, and a forced good is returned even for a count of 0.
Rows<GoodsType> GoodsType::GetRandomMaterials(const Rows<GoodsType>& list, int count, const GoodsType* forced,
                                              int poolSize) {
    // Only the first poolSize entries take part, so the order of list matters. A negative size
    // gives an empty pool and one beyond the end gives the whole list. The pool is a copy, which
    // leaves the caller's list untouched.
    Rows<GoodsType> pool(list.begin(), list.begin() + std::clamp<std::ptrdiff_t>(poolSize, 0, std::ssize(list)));
    Rows<GoodsType> picked;
    // Taking the pointer by value matters: the pick may refer to an element of pool, which the
    // erase would overwrite.
    const auto take = [&](const GoodsType* goods) {
        picked.push_back(goods);
        std::erase(pool, goods);
    };
    // The forced good need not be in the pool; if it is, taking it removes it there and it cannot
    // be drawn again.
    if (forced) take(forced);
    while (std::ssize(picked) < count && !pool.empty()) take(Rndm::pick(pool));
    return picked;
}
