/*
 * Finds, draws and filters ship models from the lists that BuildModels() fills. Init() comes
 * first: it builds the purposes, then the models that point to them, then the sum of the weights
 * of each list that GetRandom() draws from. A list or weight changed later would no longer match
 * its sum.
 */
#include "rules/ships/ShipType.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/common/Catalogue.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/ships/NPCType.h"

namespace {

int TotalWeight(const ShipType::List& models) {
    int total = 0;
    for (const ShipType* model : models) total += model->rare;
    return total;
}

// Takes weights off the draw until it falls below zero. With weights 10, 10 and 8, a draw of 0 to
// 9 gives the first model and 10 to 19 the second; a weight of 0 can never cause the fall.
const ShipType* PickByWeight(const ShipType::List& models, int totalWeight) {
    int draw = toInt(unseededRandom() * totalWeight);
    for (const ShipType* model : models) {
        draw -= model->rare;
        if (draw < 0) return model;
    }
    return models.back();
}

}  // namespace

std::string ShipType::Name() const {
    return text("ShipType" + _typeName);
}

void ShipType::Init() {
    if (!all.empty()) return;
    ShipPurposeType::Init();
    BuildModels();
    rare_global = TotalWeight(enum_);
    rare_miners = TotalWeight(enumMiners);
    rare_battle = TotalWeight(enumBattle);
    rare_explorers = TotalWeight(enumExplorers);
}

const ShipType* ShipType::GetTypeByName(std::string_view name) {
    return FindRow(enum_, name);
}

const ShipType* ShipType::FindAny(std::string_view name) {
    return FindRow(all, name);
}

const ShipType* ShipType::GetRandom(const NPCType* role) {
    if (role == NPCType::Miner) return PickByWeight(enumMiners, rare_miners);
    if (role == NPCType::Explorer) return PickByWeight(enumExplorers, rare_explorers);
    if (role == NPCType::Pirate || role == NPCType::Trader || role == NPCType::LawForces) {
        return PickByWeight(enumBattle, rare_battle);
    }
    return PickByWeight(enum_, rare_global);
}

const ShipType* ShipType::GetEqualShip(const ShipType* model) {
    List matches;
    // A cost of 100000 admits prices between 70000 and 130000. The model itself matches too if it
    // is on the battle list.
    std::ranges::copy_if(enumBattle, std::back_inserter(matches), [model](const ShipType* other) {
        return other->baseCost > 0.7 * model->baseCost && other->baseCost < 1.3 * model->baseCost;
    });
    return matches.empty() ? nullptr : Rndm::pick(matches);
}

ShipType::List ShipType::GetAvailableShips(const FactionType* faction) {
    List models;
    const auto addSoldBy = [&models](const FactionType* seller) {
        for (const ShipType* model : enum_) {
            if (model->fractionReq == seller) models.push_back(model);
        }
    };
    addSoldBy(nullptr);
    // Without the test, a null faction would add the models sold by everyone a second time.
    if (faction) addSoldBy(faction);
    return models;
}
