/*
 * Builds the material categories, the materials and the lists derived from them, then serves
 * names, random picks and noisy mixes. The derived lists and drop groups hold pointers to table
 * rows, so Init must finish before anything draws from them. A pick weighs the entries of whatever
 * list it is handed, while a mix is altered in place and scaled back to a whole.
 */
#include "rules/goods/CraftMaterial.h"

#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/goods/WeightedPick.h"

std::string CraftMaterialType::Name() const {
    // Element looks up "MarketTypeElement" and passes its bare key along as the fallback.
    return textOr("MarketType" + _typeName, _typeName);
}

// Matches by address, not by key, so it has to be called on the category's own row; a copy would
// match no material.
Rows<CraftMaterial> CraftMaterialType::GetCraftMaterialType() const {
    return RowsWhere(CraftMaterial::enum_, &CraftMaterial::_type, this);
}

void CraftMaterial::Init() {
    using T = CraftMaterialType;
    // The categories come first because each material row below copies one of these pointers.
    BuildRows(T::enum_, {{T::Element, {"Element"}}, {T::Material, {"Material"}}, {T::Data, {"Data"}}});

    // clang-format off
    BuildRows(enum_, {
        // row                  id  key                     category     rarity
        {WarpAnalysis,         {0,  "WarpAnalysis",         T::Data,     1}},
        {ShieldsAnalysis,      {1,  "ShieldsAnalysis",      T::Data,     0.7}},
        {LegacyFirmware,       {2,  "LegacyFirmware",       T::Data,     0.5}},
        {AutomatonData,        {3,  "AutomatonData",        T::Data,     0.2}},
        {SecurityFirmware,     {4,  "SecurityFirmware",     T::Data,     0.4}},
        {Sulphur,              {5,  "Sulphur",              T::Element,  1}},
        {Nickel,               {6,  "Nickel",               T::Element,  1}},
        {Iron,                 {7,  "Iron",                 T::Element,  1}},
        {Manganese,            {8,  "Manganese",            T::Element,  1}},
        {Chromium,             {9,  "Chromium",             T::Element,  0.8}},
        {Phosphorus,           {10, "Phosphorus",           T::Element,  0.7}},
        {Carbon,               {11, "Carbon",               T::Element,  1}},
        {Vanadium,             {12, "Vanadium",             T::Element,  0.4}},
        {Selenium,             {13, "Selenium",             T::Element,  0.2}},
        {Cadmium,              {14, "Cadmium",              T::Element,  0.3}},
        {Polonium,             {15, "Polonium",             T::Element,  0.2}},
        {Germanium,            {16, "Germanium",            T::Element,  0.2}},
        {Tellurium,            {17, "Tellurium",            T::Element,  0.3}},
        {WeaponParts,          {18, "WeaponParts",          T::Material, 1}},
        {SensorFragment,       {19, "SensorFragment",       T::Material, 1}},
        {ChemicalProcessors,   {20, "ChemicalProcessors",   T::Material, 1}},
        {MicroResistors,       {21, "MicroResistors",       T::Material, 1}},
        {HeatExchanger,        {22, "HeatExchanger",        T::Material, 1}},
        {NanoCapacitors,       {23, "NanoCapacitors",       T::Material, 1}},
        {ChemicalManipulators, {24, "ChemicalManipulators", T::Material, 0.5}},
        {ConductiveCeramics,   {25, "ConductiveCeramics",   T::Material, 0.5}},
        {FocusCrystals,        {26, "FocusCrystals",        T::Material, 0.5}},
        {MilitaryAlloys,       {27, "MilitaryAlloys",       T::Material, 0.5}},
        {ConductivePolymers,   {28, "ConductivePolymers",   T::Material, 0.2}},
        {ShieldEmitters,       {29, "ShieldEmitters",       T::Material, 0.2}},
        {HeatDispersionPlate,  {30, "HeatDispersionPlate",  T::Material, 0.2}},
        {AutomatonComponent,   {31, "AutomatonComponent",   T::Material, 0.2}},
    });
    // clang-format on

    enumData = T::Data->GetCraftMaterialType();
    // These lists are filtered from enum_, so they can only be filled once the rows exist. A
    // material added to the table joins its category's list by itself, but a drop group only when
    // named in MakeCategories.
    enumElements = T::Element->GetCraftMaterialType();
    enumMaterials = T::Material->GetCraftMaterialType();
    // Runs last because the groups copy the row pointers by value; before BuildRows these are
    // still null.
    MakeCategories();
}

// Groups may overlap: FocusCrystals is in both fromShipWreck and fromNPCvsPirate. Assignment
// replaces the whole list, so a second call does not double the entries.
void CraftMaterial::MakeCategories() {
    fromAutomaton = {AutomatonComponent};
    fromLawShip = {ShieldEmitters, NanoCapacitors};
    fromShipWreck = {FocusCrystals, ChemicalManipulators};
    fromPirate = {WeaponParts, HeatExchanger};
    fromNPCvsAngler = {HeatDispersionPlate, ConductivePolymers};
    fromNPCvsPirate = {MilitaryAlloys, FocusCrystals};
    fromRefuel = {SensorFragment, ChemicalProcessors};
    fromRepair = {ConductiveCeramics, MicroResistors};
    fromHyperion = {HeatDispersionPlate, ConductivePolymers};
    fromNemesis = {ChemicalManipulators, ConductivePolymers};
    fromNPC = {SensorFragment, MicroResistors};
}

std::string CraftMaterial::Name() const {
    return textOr("Material" + _typeName, _typeName);
}

const CraftMaterial* CraftMaterial::GetRandomCraftMaterial(const Rows<CraftMaterial>& list) {
    if (list.empty()) return nullptr;
    // Kept in step with list, so that the index picked from the weights is also the index of the
    // material. Sulphur, Cadmium and Selenium weigh 1, 0.3 and 0.2, which makes about 67, 20 and
    // 13 percent.
    std::vector<double> weights;
    for (const CraftMaterial* material : list) weights.push_back(material->_rare);
    return list[WeightedPick(weights)];
}

std::vector<CraftMaterialComposition>& CraftMaterialComposition::AddNoise(std::vector<CraftMaterialComposition>& mix,
                                                                          double bound) {
    double sum = 0;
    // Two passes are needed, as the divisor is known only after the last draw. Shares of 0.6 and
    // 0.4 with draws of 0.1 and 0.2 become 0.7 and 0.6, and dividing by 1.3 gives about 0.54 and
    // 0.46. An empty mix passes through with no draw and no division.
    for (CraftMaterialComposition& share : mix) {
        share.percent += Rndm::float_(0, bound);
        sum += share.percent;
    }
    for (CraftMaterialComposition& share : mix) share.percent /= sum;
    // This is the caller's own vector, not a copy.
    return mix;
}
