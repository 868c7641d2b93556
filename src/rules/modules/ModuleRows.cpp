/*
 * Computes a hull's price from the player's ship and adds the launched craft's name to a hangar's
 * figures.
 */
#include "rules/modules/ModuleRows.h"

#include "rules/common/lang.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

double Hull::cost() const {
    // Without a player this is the bare share.
    return ShipInfo::player ? _cost * ShipInfo::player->type->baseCost : _cost;
}

ModuleParams FighterHangar::GetParams() const {
    ModuleParams params = BaseModule::GetParams();
    params.push_back({"fightersType", text("ShipType" + fighterType)});
    return params;
}
