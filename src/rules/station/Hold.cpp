/*
 * Answers from the player's ship and the save how much fits in the hold and how much may leave it.
 * Throwing goods out first sets aside what the story needs.
 */
#include "rules/station/Hold.h"

#include <algorithm>

#include "rules/career/MissionCard.h"
#include "rules/common/Game.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"

namespace Hold {

int Capacity() {
    return ShipInfo::player ? ShipInfo::player->fullCargo() : 0;
}

int StoryUnits(std::string_view goodsKey) {
    const MissionCard* delivery = nullptr;
    for (const MissionCard* mission : Game::save->_progress.missions) {
        // A later match replaces an earlier one, so only the last story delivery in the list
        // protects its goods.
        if (mission->Story && mission->Type == MissionType::TransferGoods) delivery = mission;
    }
    return delivery && delivery->TargetGoods->_typeName == goodsKey ? delivery->TargetGoodsCount : 0;
}

int Jettison(std::string_view goodsKey) {
    CargoData& hold = *Game::save->_cargo;
    // With 10 aboard and 4 needed, 6 go. With 3 aboard the difference is negative and becomes 0,
    // so nothing is added by mistake.
    const int units = std::max(hold.GetCargoTypeCount(GoodsType::getByName(goodsKey)) - StoryUnits(goodsKey), 0);
    hold.AddCargoByName(goodsKey, -units);
    return units;
}

}  // namespace Hold
