/*
 * Fills the start-up tables of substances, atmospheres and volcanism, and turns a row's key into
 * its text from the language files. Each Init pairs the static row pointers with their data, so
 * those pointers are null before it has run. Name puts a prefix of its own before the row's key,
 * which lets one key, such as Water, stand in two tables.
 */
#include "rules/galaxy/Composition.h"

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

// clang-format off
void CompositionType::Init() {
    BuildRows(AllTypes, {
        // row            key               spectral lines
        {Rock,           {"Rock",           {800, 780, 690}}},
        {Metal,          {"Iron",           {425, 515, 453}}},
        {Argon,          {"Argon",          {750, 765, 775}}},
        {Ice,            {"Ice",            {740, 920, 1450, 1950}}},
        {Helium,         {"Helium",         {587, 686, 706, 667, 388, 501, 781, 447, 728}}},
        {Methane,        {"Methane",        {720, 618, 887, 865}}},
        {Hydrogen,       {"Hydrogen",       {655, 490, 435}}},
        {CarbonDioxide,  {"CarbonDioxide",  {667, 720, 620}}},
        {Oxygen,         {"Oxygen",         {560, 630}}},
        {Nitrogen,       {"Nitrogen",       {390, 750, 680}}},
        {SulphurDioxide, {"SulphurDioxide", {1380, 760, 480}}},
        {Water,          {"Water",          {836, 740}}},
        {Ammonia,        {"Ammonia",        {540, 790}}},
    });
}

void AtmosphereType::Init() {
    BuildRows(enum_, {
        {No_Atmosphere,  {"No_Atmosphere"}},
        {CarbonDioxide,  {"CarbonDioxide"}},
        {Nitrogen,       {"Nitrogen"}},
        {SulphurDioxide, {"SulphurDioxide"}},
        {SelicateVapour, {"SelicateVapour"}},
        {Water,          {"Water"}},
        {OxygenNitrogen, {"OxygenNitrogen"}},
        {AmmoniaOxygen,  {"AmmoniaOxygen"}},
        {Argon,          {"Argon"}},
    });
}

void VulcanismType::Init() {
    // Name uses the key, not the pointer's name: SilicateMagma is looked up with the underscore,
    // as VulcSilicate_Magma.
    BuildRows(enum_, {
        {No_Vulcanism,  {"No_Vulcanism"}},
        {Iron_Magma,    {"Iron_Magma"}},
        {SilicateMagma, {"Silicate_Magma"}},
        {Geysers,       {"Geysers"}},
    });
}
// clang-format on

std::string CompositionType::Name() const {
    // The Metal row carries the key Iron, so its text is looked up as MaterialIron.
    return textOr("Material" + _typeName, _typeName);
}

std::string AtmosphereType::Name() const {
    return textOr("Atmos" + _typeName, _typeName);
}

std::string VulcanismType::Name() const {
    return textOr("Vulc" + _typeName, _typeName);
}
