/*
 * Follows one weakly held target through two calls. DrawArrow, run on position reports, decides
 * whether the arrow shows, fills in its text and the bracket readings, eases the zoom, and frames
 * a target that the brackets do not hold yet. MoveBrackets, run on frames, keeps the brackets over
 * the target as the view moves. SetTarget only stores the target, so the display changes with the
 * next of those calls.
 */
#include "ui/hud/TargetPointer.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/MathE.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/SelectionSQ.h"
#include "ui/maps/PlanetArrowInactive.h"
#include "world/planets/PlanetNew.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/Render.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/StationOrbital.h"

namespace {

/// A target's hull and shields as fractions; all 0 for anything but a ship.
struct Condition {
    double hull = 0;
    double shields = 0;
    bool shieldsBroken = false;
};

Condition ConditionOf(const Ship* ship) {
    if (!ship) return {};
    const ShipInfo& info = *ship->info;
    return {hud::Share(info.Hull(), info.HullMax), hud::Share(info.Shield(), info.ShieldMax), info.ShieldIsBroken()};
}

std::string StatusLine(const Ship* ship) {
    if (!ship) return {};
    const Condition condition = ConditionOf(ship);
    return fmt::format("SHLD: {}% HULL: {}% {}", toInt(condition.shields * 100), toInt(condition.hull * 100),
                       ship->cargoScanned);
}

// A ship of radius 30 gets 60 and a station 100 wide gets 80; an object of none of the three kinds
// gets a fixed 45.
double BracketSizeOf(GameObject& object) {
    if (const Ship* ship = Ship::From(&object)) return 2 * ship->shipRadius;
    if (dynamic_cast<StationOrbital*>(&object)) return 0.8 * object.width();
    if (const auto* body = dynamic_cast<PlanetSputAst*>(&object)) return body->planet->planetSize;
    return 45;
}

engine::Color BracketColorOf(const Ship* ship) {
    if (!ship) return 0xFF21BEEB;
    if (ship->behaivor == NPCType::Ally) return 0xFF9FC94C;
    if (ship->behaivor == NPCType::Enemy) return 0xFFFF0000;
    if (ship->behaivor == NPCType::Pirate) return 0xFFEB2121;
    if (ship->behaivor == NPCType::LawForces) return 0xFFFFFFFF;
    return 0xFF4CB6C9;
}

}  // namespace

TargetPointer::TargetPointer(Ref<PlanetArrowInactive> edgeArrow, Ref<SelectionSQ> brackets, int verticalInset,
                             Places taken)
    : arrow(std::move(edgeArrow)),
      selection(std::move(brackets)),
      takenPlaces(std::move(taken)),
      arrowShift(verticalInset) {
    arrow->visible = false;
}

void TargetPointer::SetTarget(const ArrowTarget& target) {
    arrowObject = target.arrowObject;
    arrowText = target.arrowText;
}

void TargetPointer::DrawArrow(engine::Point ship, double speed) {
    SettingsData& settings = Game::save_settings->_settings;
    // A reference, so the assignments below write the zoom straight into the settings.
    double& zoom = settings.gameplay_zoom;
    // Done before the target is looked up, so that the zoom has a goal to ease to without a target
    // as well.
    if (const Ship* player = ShipsManager::player_ship) {
        zoom_.SetGoal(player->type->shipSize, ShipsManager::warpOut || ShipsManager::warpIn);
    }

    // This strong reference keeps the object usable to the end of the call, even once arrowObject
    // is cleared below.
    const Ref<GameObject> target = arrowObject.lock();
    if (!target) {
        arrow->visible = selection->visible = false;
        if (settings.gameplay_autoZoom) zoom = zoom_.Ease(zoom);
        return;
    }
    // A target that has ended is pointed at one last time, as a mere place.
    if (target->killMe) arrowObject = nullptr;
    const Ship* targetShip = Ship::From(arrowObject);
    // A ship without info is handled as a plain object, because ConditionOf dereferences info.
    if (targetShip && !targetShip->info) targetShip = nullptr;

    const double distance = engine::distance(ship, {target->x, target->y});
    // A distance in the world, which grows as the view zooms out: a side of 600 gives 360 at scale
    // 1 and 720 at scale 0.5.
    const double screenDist = screen::minSide / Render::viewScaleDest * 0.6;
    if (settings.gameplay_autoZoom) {
        zoom = targetShip ? zoom_.FollowShip(zoom, distance < 0.8 * screenDist) : zoom_.Ease(zoom);
    }

    arrow->visible = range_.IsFar(distance, screenDist);
    if (arrow->visible) {
        const double bearing = MathE::CalcAngle(ship.x, target->x, ship.y, target->y);
        const std::string rangeLine = range_.Describe(arrowText, distance, speed);
        const std::string statusLine = StatusLine(targetShip);
        std::vector<engine::Rect> taken = takenPlaces();
        for (engine::Rect& place : taken) {
            // The places come in stage coordinates, so both corners are converted to the arrow's
            // own and the size is taken from their difference.
            const engine::Point corner = arrow->globalToLocal(place.topLeft());
            const engine::Point across = arrow->globalToLocal({place.right(), place.bottom()});
            place = {corner.x, corner.y, across.x - corner.x, across.y - corner.y};
        }
        arrow->Set(bearing, rangeLine, statusLine, arrowShift, taken);
    }
    const Condition condition = ConditionOf(targetShip);
    selection->SetHullShieldsValues(condition.hull, condition.shields, condition.shieldsBroken);
    if (arrowObject) ShowBrackets(*target);
}

void TargetPointer::ShowBrackets(GameObject& target) {
    // A target already framed returns here, so the selection action below is sent when a ship is
    // framed and not with every report.
    if (selection->IsFraming(target) || inGameUI::prevVis || !target.visible) return;
    selection->Frame(target, BracketSizeOf(target));
    // A step of no time puts the new brackets in place at once instead of at the next frame.
    MoveBrackets(0);
    if (Ship::From(&target)) SendAction(ButtonNames::BUTTON_ACTION_SELECT_SHIP_ + target.Name);
}

void TargetPointer::MoveBrackets(double dt) {
    const Ship* player = ShipsManager::player_ship;
    if (!arrowObject || !arrowObject->visible || !player) {
        selection->visible = false;
        return;
    }
    // The player's ship is taken as the screen's centre: a target 100 to its right, at scale 0.5
    // on a screen 800 wide, lands at x 450.
    selection->setPosition((arrowObject->x - player->x) * Render::viewScale + screen::width / 2.0,
                           (arrowObject->y - player->y) * Render::viewScale + screen::height / 2.0);
    selection->Update(dt, Render::viewScale);
    selection->SetColor(BracketColorOf(Ship::From(arrowObject)));
}
