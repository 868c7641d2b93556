/*
 * Turns a world object into a list row. `LookOf` finds the object's runtime type and hands it to
 * the matching describer, which settles the icon, the words, the colour and whether the row
 * depends on the sensors. The constructor applies that look once, so a row does not follow later
 * changes of name, level or attitude. `Update` redoes the distance alone and raises `killMe`, on
 * which the row itself does not act: its owner has to remove it.
 */
#include "ui/exploration/objects/SystemObjectPanel.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/particles/CargoBox.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/EventPoint.h"
#include "world/stations/Gates.h"

using namespace kit;

namespace {

constexpr double kObjectIconSide = 18;

// What a describer decides about a row. The defaults, blue and independent of the sensors, let the
// describers of fixed objects give just an icon and words.
struct ObjectLook {
    std::string_view icon;
    std::string words;
    const TextColorScreens* color = TextColorScreens::Blue;
    bool needsSensors = false;
};

/// Aliens have no call sign: the sensors give their length.
std::string CallSign(const Ship& ship) {
    if (ship.type == ShipType::SARF_SCOUT) return text("UnknownShipType") + " 32m";
    if (ship.type == ShipType::ANGLER_B) return text("UnknownShipType") + " 30m";
    if (ship.type == ShipType::ANGLER_MOTHER) return text("UnknownShipType") + " 220m";
    return ship.Name;
}

// Roles are compared by address, so each one must exist as a single shared object. A role that is
// not listed, or null, comes out blue.
const TextColorScreens* AttitudeColor(const NPCType* role) {
    if (role == NPCType::Pirate || role == NPCType::Enemy || role == NPCType::Angler) return TextColorScreens::Red;
    if (role == NPCType::LawForces || role == NPCType::Ally || role == NPCType::Mercenary)
        return TextColorScreens::Green;
    return TextColorScreens::Blue;
}

ObjectLook ShipLook(const Ship& ship) {
    // Red alone does not earn this tag. A pirate reads as "Name [tag] [type] [level]", while an
    // enemy or an angler is just as red but goes without the tag.
    const std::string wanted = ship.behaivor == NPCType::Pirate ? " [" + text("WantedStatus") + "]" : "";
    return {"icon_ship", fmt::format("{}{} [{}] [{}]", CallSign(ship), wanted, ship.type->Name(), ship.Level->Name()),
            AttitudeColor(ship.behaivor), true};
}

ObjectLook BoxLook(const CargoBox& box) {
    // The raw key remains as the text when neither lookup below finds a name.
    std::string content = box._cargoType;
    // A key known as a material counts as one only if the box is flagged so; otherwise it is
    // looked up among the goods. A flagged box whose key is no material gets that second lookup
    // too.
    if (const auto* material = CraftMaterial::getByName(box._cargoType); material && box._isMaterial) {
        content = material->Name();
    } else if (const auto* goods = GoodsType::getByName(box._cargoType)) {
        content = goods->Name();
    }
    const std::string kind = text(box._isMaterial ? "MaterialBoxType" : "CargoBoxType");
    return {"icon_cargo", fmt::format("{} [{}] {}", kind, box._cargoCount, content), TextColorScreens::Blue, true};
}

ObjectLook BodyLook(const PlanetSputAst& body) {
    // The type is read from the planet manager's list, where `systemId` is the body's place, so
    // that list must still be the one the body belongs to.
    const PlanetType& type = *Universe::getInstance()->planetManager->systemObjects.at(body.systemId)->type;
    return {"icon_discovery",
            fmt::format("{}{} [{}]", asLabel(text(type.IsStar() ? "StarType" : "PlanetType")), body.Name, type.Name())};
}

ObjectLook SiteLook(const EventPoint& site) {
    const std::string signal = text("SystemObjectsEvent");
    if (site.type == StarSystemEventType::PirateMission) {
        return {"icon_signal", signal + text("MissionTargetEvent"), TextColorScreens::Purple};
    }
    if (site.type == StarSystemEventType::Arena) {
        return {"icon_signal", fmt::format("{} [{}]", signal, text("Arena_Event")), TextColorScreens::Purple};
    }
    // Other kinds of site show their level and keep the default blue, which sets them apart from
    // the purple missions and arenas.
    return {"icon_signal", fmt::format("{} [{}: {}]", signal, text("SystemObjectsEventLevel"), site.Level)};
}

// Whatever passes none of the casts is described as a station, so a new kind of world object needs
// a branch of its own before the last return.
ObjectLook LookOf(const GameObject& object) {
    if (const auto* ship = dynamic_cast<const Ship*>(&object)) return ShipLook(*ship);
    if (const auto* box = dynamic_cast<const CargoBox*>(&object)) return BoxLook(*box);
    if (const auto* body = dynamic_cast<const PlanetSputAst*>(&object)) return BodyLook(*body);
    if (const auto* site = dynamic_cast<const EventPoint*>(&object)) return SiteLook(*site);
    if (const auto* gate = dynamic_cast<const Gates*>(&object)) {
        return {"icon_station",
                fmt::format("{} [{} {}] ", text("GateOnMap"), text("GatesDestination"), gate->destination)};
    }
    return {"icon_station", asLabel(text("StationType")) + object.Name};
}

}  // namespace

// The base is built before `targetObject`, which works because the handler reads that member only
// on a tap. It resolves the weak reference at that moment, so listeners must expect null once the
// object has gone.
SystemObjectPanel::SystemObjectPanel(GameObject& object)
    : TapRow(TextColorScreens::Blue,
             [this] { bus.emit(Events::SYSTEM_OBJECT_SELECTED, Ref<GameObject>(targetObject.get())); }),
      targetObject(&object) {
    const ObjectLook look = LookOf(object);
    name = object.Name;
    needsSensors = look.needsSensors;
    setState(look.color);
    // Starts empty and is kept as a member, because `Update` rewrites its text. It has to exist
    // before the call at the end of the constructor.
    Line2 = Line("", {.size = 9, .color = look.color});
    append({Icon(SpritePicture(look.icon), kObjectIconSide, look.color),
            Fill(Column({Line(look.words, {.color = look.color}), Line2}))});
    Update();
}

void SystemObjectPanel::Update() {
    // Without a living player there is nothing to measure from, so the row keeps its last distance
    // and its `killMe`.
    const Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    const GameObject* object = targetObject.get();
    // Dividing by `screen::systemScale` brings the world distance to the unit of
    // `SensorsDistance`. An object that is gone is not touched and counts as 0.
    const int distance = IsAlive(object) ? toInt(GameObject::Distance(*player, *object) / screen::systemScale) : 0;
    // The limit itself is still in reach: with sensors of 100, a ship at 100 stays and one at 101
    // goes. The flag is raised here and never lowered, so an object that comes back into range
    // needs a new row.
    if (!IsAlive(object) || (needsSensors && distance > player->info->SensorsDistance)) killMe = true;
    Line2->setText(fmt::format("{}{} ls", asLabel(text("Distance")), distance));
}
