// The peaceful encounters: a wreck, and pilots stranded without fuel or repair units.
#include <fmt/format.h>

#include <algorithm>

#include "rules/career/Karma.h"
#include "rules/encounters/DistressAid.h"
#include "rules/encounters/EncounterRewards.h"
#include "rules/goods/GoodsType.h"
#include "world/encounters/EncounterKit.h"
#include "world/particles/ParticalsManager.h"

namespace {

/// Among the stations a wreck spills its cargo. Further out, only an escape pod is left.
class Wreck final : public Encounter {
public:
    using Encounter::Encounter;

    void Spawn() override {
        if (event.place == StarSystemEventPlace::DeepSpace || event.place == StarSystemEventPlace::NearSpace) {
            LeavePod();
        } else {
            SpillCargo();
        }
        Particles().AddShipwreck(Marker().x, Marker().y);
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_WRECK);
    }

    // A wreck has nothing to ask, so the first approach closes the event and no second hail can
    // follow.
    Then Hail() override {
        Close();
        SendAction(ButtonNames::BUTTON_EVENT_ACTIVATE_WRECK);
        return Then::PassOn;
    }

private:
    static constexpr int kScatter = 150;

    engine::Point Scattered() const {
        const int dx = Rndm::integer(-kScatter, kScatter);
        const int dy = Rndm::integer(-kScatter, kScatter);
        return {Marker().x + dx, Marker().y + dy};
    }

    const GoodsType* DrawPod() const {
        // A draw of 0 gives the rare pod, 1 to 15 the plain one, 16 to 18 the pirate one and 19 or
        // more the rare pirate one. In deep space the draw never passes 5, so no pirate pod can
        // turn up there.
        const int draw = Rndm::integer(0, event.place == StarSystemEventPlace::DeepSpace ? 5 : 20);
        if (draw == 0) return GoodsType::EscapePodRare;
        if (draw > 18) return GoodsType::EscapePodRarePirate;
        return draw > 15 ? GoodsType::EscapePodPirate : GoodsType::EscapePod;
    }

    void LeavePod() const {
        // The order of the draws is part of the result: the skipped one, then the pod, then its
        // place. Moving any of them changes what the same seed leaves here.
        SkipDraw();
        const GoodsType* pod = DrawPod();
        const engine::Point place = Scattered();
        Particles().AddCargoBox(nullptr, place.x, place.y, pod->_typeName, 1);
    }

    void SpillCargo() const {
        const Rows<GoodsType>* const categories[] = {&GoodsType::enumMinerals, &GoodsType::enumNonLegal,
                                                     &GoodsType::enumWeapons, &GoodsType::enumFood,
                                                     &GoodsType::enumTechnology};
        const int boxes = Rndm::integer(3, 7);
        // One category is picked for the whole wreck, and each box then picks its own goods from
        // it.
        const Rows<GoodsType>& category = *Rndm::pick(categories);
        for (int i = 0; i < boxes; ++i) {
            const engine::Point place = Scattered();
            const GoodsType* goods = Rndm::pick(category);
            // The amount is the only draw made inside the argument list. C++ does not fix the
            // order in which arguments are evaluated, so a second draw here could change places
            // with it.
            Particles().AddCargoBox(nullptr, place.x, place.y, goods->_typeName, Rndm::integer(1, 5));
        }
        // Chance decides only where these land: each material in the list drops exactly one unit.
        for (const CraftMaterial* material : CraftMaterial::fromShipWreck) {
            const engine::Point place = Scattered();
            Particles().AddMaterialCargo(nullptr, place.x, place.y, material->_typeName, 1);
        }
    }
};

/// A pilot drifts without power until the player hands over what he lacks. Turned down, he asks again next time.
class StrandedPilot : public Encounter {
public:
    // What sets one kind of stranded pilot apart from another. `hullLeft` is a share of the full
    // hull, so 0.5 leaves 100 of 200. `gift` is a reference, so its rows must outlive the
    // encounter.
    struct Terms {
        ActionName spawnAction, hailAction;
        const char *declineKey, *helpKey, *cannotKey;
        const Rows<CraftMaterial>& gift;
        double hullLeft;
    };

    StrandedPilot(StarSystemEvent& record, const Terms& kindTerms) : Encounter(record), terms(kindTerms) {}

    void Spawn() override {
        // If no ship could be made, npcLink stays empty and the loop does nothing. Hail then finds
        // no leader and abandons the event.
        BringCivilian();
        for (Ship* pilot : event.npcLink) {
            SetPower(*pilot, false);
            pilot->info->SetHull(pilot->info->HullMax * terms.hullLeft);
        }
        SendAction(terms.spawnAction);
    }

    Then Hail() override {
        if (!Leader(event.npcLink)) return Abandon();
        DialogText plea = Plea(Rndm::integer(0, 2));
        // The player must have more than is asked: with a helpAmount of 20, a stock of 20 gets
        // only the "cannot" line and 21 gets both answers. That line carries the same id as
        // declining, so Answer treats the two alike. The manager looks for a live player before it
        // hails, and player_ship is used here on that strength.
        plea.options = Stock(*ShipsManager::player_ship->info) > event.helpAmount
                           ? TwoAnswers(terms.declineKey, terms.helpKey)
                           : Speech::Answer(EVENT_ANSWER_A, terms.cannotKey);
        Speech::Say(plea);
        SendAction(terms.hailAction);
        return Then::PassOn;
    }

    Then Answer(int answer) override {
        // The Ref keeps the pilot's ship in memory through the calls and events below, whatever
        // their listeners do.
        const Ref<Ship> pilot = Leader(event.npcLink);
        if (!pilot) return Abandon();
        const Ship* player = ShipsManager::LivePlayer();
        // Nothing is closed here, so the pilot stays adrift and can plead again on a later
        // approach.
        if (answer == EVENT_ANSWER_A || !player) return Then::PassOn;

        SetPower(*pilot, true);
        Speech::Say(NpcLine(Speech::AnyKey("Ev_Help", 1, 3)));
        const int fee = EncounterRewards::AidFee(event.place);
        HandOver(*player->info, *pilot->info);
        DropMaterials(*pilot, terms.gift);
        // Closing comes before the payment and the events, so their listeners find the event
        // already ended, and the manager passes no further answer to it.
        Close();
        PayCredits(fee);
        CreditGoodDeed(Karma::Deed::PilotAided);
        bus.emit(Events::NPC_RECUE_COMPLETE, std::string(pilot->Name));
        return Then::PassOn;
    }

    bool NoteDestroyed(const Ship& ship) override {
        // Only the first ship counts, compared by identity. Returning true stops the manager from
        // offering the loss to other encounters.
        if (event.npcLink.empty() || event.npcLink.front().get() != &ship) return false;
        Close();
        if (ship.bountyForPlayer) Karma::Credit(Karma::Deed::DistressedPilotKilled);
        return true;
    }

protected:
    /// `variant` is 0 or 1.
    virtual DialogText Plea(int variant) const = 0;
    /// How much the player has of what is asked for.
    virtual double Stock(const ShipInfo& player) const = 0;
    // Takes the aid from the player and gives the pilot what he needs beyond power, which Answer
    // has restored just before.
    virtual void HandOver(ShipInfo& player, ShipInfo& pilot) const = 0;

private:
    static constexpr double kForEver = 10'000'000;

    // Switches the idle time and the power plant together. Turning on restores the plant to full
    // integrity, not to what it had before. CheckModules comes last because it has to see the new
    // integrity.
    static void SetPower(Ship& ship, bool on) {
        Module& plant = ship.modules->Core(Slot::PowerPlant);
        ship.AFKTime = on ? 0 : kForEver;
        plant.integrity = on ? plant.integrityMax : 0;
        ship.modules->CheckModules();
    }

    // A copy, because the constructor is handed a temporary.
    const Terms terms;
};

// Here helpAmount is an amount of fuel. The pilot's own tank is left alone: SetPower is what gets
// him moving again.
class OutOfFuel final : public StrandedPilot {
public:
    explicit OutOfFuel(StarSystemEvent& record)
        : StrandedPilot(record, {.spawnAction = ButtonNames::BUTTON_EVENT_SPAWN_REFUEL,
                                 .hailAction = ButtonNames::BUTTON_EVENT_ACTIVATE_REFUEL,
                                 .declineKey = "Ev_Rpr2_3",
                                 .helpKey = "Ev_Rpr2_4",
                                 .cannotKey = "Ev_Rpr2_5",
                                 .gift = CraftMaterial::fromRefuel,
                                 .hullLeft = DistressAid::HullLeftOutOfFuel()}) {}

private:
    DialogText Plea(int variant) const override { return NpcLine(variant == 0 ? "Ev_Rpr2_1" : "Ev_Rpr2_2"); }

    double Stock(const ShipInfo& player) const override { return player.Fuel(); }

    void HandOver(ShipInfo& player, ShipInfo& /*pilot*/) const override {
        player.SetFuel(DistressAid::FuelAfterAid(player.Fuel(), event.helpAmount));
        player.recalc();
    }
};

// Here helpAmount is a number of repair parts, counted as the ammo of the player's repair module.
class BrokenDown final : public StrandedPilot {
public:
    explicit BrokenDown(StarSystemEvent& record)
        : StrandedPilot(record, {.spawnAction = ButtonNames::BUTTON_EVENT_SPAWN_REPAIR,
                                 .hailAction = ButtonNames::BUTTON_EVENT_ACTIVATE_REPAIR,
                                 .declineKey = "Ev_Rpr_5",
                                 .helpKey = "Ev_Rpr_6",
                                 .cannotKey = "Ev_Rpr_7",
                                 .gift = CraftMaterial::fromRepair,
                                 .hullLeft = DistressAid::HullLeftBrokenDown()}) {}

private:
    DialogText Plea(int variant) const override {
        DialogText plea = NpcLine(variant == 0 ? "Ev_Rpr_1" : "Ev_Rpr_3");
        // The sentence is joined from an opening, the number and an ending, so the keys go in
        // pairs: Ev_Rpr_1 with Ev_Rpr_2, and Ev_Rpr_3 with Ev_Rpr_4.
        plea.text += std::to_string(event.helpAmount) + text(variant == 0 ? "Ev_Rpr_2" : "Ev_Rpr_4");
        return plea;
    }

    double Stock(const ShipInfo& player) const override {
        const Module* kit = player.modules->First(ModuleSubType::RepairModule);
        // Without a repair module the stock is 0, which is never more than a positive helpAmount,
        // so Hail offers only the "cannot" line.
        return kit ? kit->totalAmmo : 0;
    }

    void HandOver(ShipInfo& player, ShipInfo& pilot) const override {
        // The module is looked up afresh, since time has passed between the plea and the answer.
        // The pilot's hull is restored either way.
        if (Module* kit = player.modules->First(ModuleSubType::RepairModule)) {
            kit->totalAmmo = DistressAid::PartsAfterAid(kit->totalAmmo, event.helpAmount);
        }
        pilot.SetHull(pilot.HullMax);
        pilot.modules->CheckModules();
    }
};

}  // namespace

// Null tells MakeEncounter to try the next maker. The encounter keeps a reference to the event and
// changes its flags and links directly.
Ref<Encounter> MakeDistressCall(StarSystemEvent& event) {
    using Kind = StarSystemEventType;
    if (event.type == Kind::Shipwreck) return makeRef<Wreck>(event);
    if (event.type == Kind::NPCRefueling) return makeRef<OutOfFuel>(event);
    if (event.type == Kind::NPCRepair) return makeRef<BrokenDown>(event);
    return nullptr;
}
