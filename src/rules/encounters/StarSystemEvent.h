// The vocabulary of encounters: where they happen, their kinds, and the record of one. The event manager owns the
// records of the current system; missions, the ladder and the own station send it theirs with `CREATE_SYSTEM_EVENT`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/common/Catalogue.h"
#include "rules/encounters/ArenaLevels.h"

class EventPoint;
class Ship;
struct CharacterType;
struct RoutePoint;

/// How settled a system is, and so what can happen in it.
struct StarSystemEventPlace {
    std::string _typeName;
    double _eventChance;  ///< That a system of this class holds an event at all.

    const std::string& Name() const { return _typeName; }

    /// `HabitableBubble`, `NearSpace` or `DeepSpace`. The other two rows only say where a kind may happen.
    static const StarSystemEventPlace* Of(const RoutePoint& system);

    inline static Rows<StarSystemEventPlace> AllTypes;
    inline static const StarSystemEventPlace *DeepSpace, *NearSpace, *HabitableBubble, *AnySpace, *HandMade;
};

struct StarSystemEventType {
    std::string _typeName;
    const StarSystemEventPlace* _place;
    int _reputationBonus;  ///< These two only describe the kind: each encounter has its own rule for what it pays.
    int _creditsBonus;

    const std::string& Name() const { return _typeName; }

    /// Builds the places too.
    static void Init();

    inline static Rows<StarSystemEventType> AllTypes;
    inline static const StarSystemEventType *Shipwreck, *PirateActivity, *PirateVsNPC, *NPCRefueling, *NPCRepair,
        *AnglerVsNPC, *PirateVsLaw, *PirateMission, *Arena, *ZentarksVsAngler, *PirateStationAttack, *NPCKillContract,
        *Intimidate, *Caravan, *AlienBugsSpawn;
};

/// An encounter has up to two sides: the hostile one, called the pirates whatever they are, and the NPCs.
struct StarSystemEvent : RefCounted {
    using Ships = std::vector<Ref<Ship>>;

    explicit StarSystemEvent(const StarSystemEventType* kind) : type(kind) {}

    /// An event of a random kind that fits the class of system, still to be placed; null when none fits.
    /// Kind, models and portraits are unseeded; names and numbers are drawn from `Rndm`.
    static Ref<StarSystemEvent> Generate(const StarSystemEventPlace* place);

    const StarSystemEventType* type;
    const StarSystemEventPlace* place = nullptr;  ///< What it was generated for; null in a scripted event.
    int dangerousLevel = 0;

    // Who is there
    const ShipType* shipNPC = nullptr;
    const ShipType* shipPirate = nullptr;
    std::string nameNPC;
    std::string namePirate;
    const CharacterType* NPC_char = nullptr;
    const CharacterType* Pirate_char = nullptr;
    const ShipLevel* Pirate_level = nullptr;  ///< Of a scripted event's main ship, on whichever side.
    int shipPirateSupport = 0;                ///< Its escorts; in a bug hunt, the mother ships.
    std::vector<ArenaBot> bots;
    int helpAmount = 0;  ///< The fuel or repair units that a stranded pilot asks for.

    // Where
    int x = 0;  ///< World units. With both at 0 the manager chooses the place.
    int y = 0;
    Ref<EventPoint> point;  ///< The marker, from the moment the event is listed.

    // How far it has come
    Ships pirateLink;  ///< Each side's ships once they are spawned, the main ship first.
    Ships npcLink;
    double activatedTime = 0;  ///< The play time of the spawn.
    bool spawned = false;
    bool dialog_active = false;   ///< The player has been hailed, and has neither answered nor left.
    bool ended = false;           ///< It stays listed until the player leaves the system, but is no longer shown.
    bool checkForReward = false;  ///< Its outcome is being watched, ended or not.
};
