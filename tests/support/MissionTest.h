// The fixture of tests that take and settle missions: the catalogues, the starter ship with an empty hold, and cards
// that lead from one station to another.
#pragma once

#include "rules/career/MissionCard.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/ShipData.h"
#include "rules/ships/Fleet.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

class MissionTest : public RulesTest {
protected:
    static constexpr const char* kHome = "Frontier Lab";
    static constexpr const char* kTarget = "Cooper City";

    MissionTest() {
        LoadDatabases();
        ship->cargo = save()._cargo;
        // The save takes the record of the ship the test flies, so that its hold holds what the test loads.
        Save::liveShipRecord = [this] {
            auto record = makeRef<ShipData>();
            record->Type = ship->type->_typeName;
            record->Modules = ship->modules->ModulesBlocks;
            return record;
        };
        save()._progress.timeSpentInGame = 100.5;
    }
    ~MissionTest() override {
        Fleet::hired.clear();
        Save::liveShipRecord = nullptr;
    }

    /// An offer of 100,000 credits and 3 reputation, for that many personal weapons.
    static Ref<MissionCard> Card(const MissionType* kind, int units = 0) {
        auto card = makeRef<MissionCard>();
        card->SetTerms(kind, ReputationLevel::LowLevel);
        card->Reward = 100'000;
        card->Reputation = 3;
        card->HomeStation = kHome;
        card->SetDestination(*DBs::GetStation(kTarget), *card->HomeSystem());
        card->TargetGoods = GoodsType::PersonalWeapons;
        card->TargetGoodsCount = units;
        return card;
    }
    /// The same, already accepted.
    static Ref<MissionCard> Held(const MissionType* kind, int units = 0) {
        return save()._progress.missions.emplace_back(Card(kind, units));
    }
    static void HireHarmlessWingman() {
        Fleet& wingman = *Fleet::hired.emplace_back(Fleet::GetPilot(1));
        wingman.shipType = ShipType::ATOM;
        wingman.Level = ShipLevel::Level1;
    }

    /// Trades the starter's rack of two units for that one, as a player may at a station's outfitter.
    void FitRack(const CargoRack* rack) {
        ship->modules->AddToSlotNew(rack, IonSlot::Rack);
        ship->recalc();
    }

    static CargoData& hold() { return *save()._cargo; }
    static Ref<Save> LastSaved() { return Save::LoadGame(save()._slot); }

    Ref<ShipInfo> ship = StarterShip();
};
