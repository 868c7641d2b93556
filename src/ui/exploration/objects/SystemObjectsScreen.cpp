/*
 * Keeps the rows in step with the world by polling it instead of rebuilding the list. A refresh
 * first offers the current objects to `List`, which adds the ones without a row, then settles the
 * note about an empty tab, and then updates the rows in order until it meets a dead one and
 * removes it. `panels` and the children of `rows` stand for the same rows, so the two must change
 * together. A tap comes back over the bus as an object, which becomes the arrow's target as the
 * screen closes.
 */
#include "ui/exploration/objects/SystemObjectsScreen.h"

#include <algorithm>
#include <cmath>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "ui/exploration/objects/SystemObjectPanel.h"
#include "ui/kit/Tables.h"
#include "ui/menus/GameMenu.h"
#include "world/Universe.h"
#include "world/encounters/EventManager.h"
#include "world/particles/CargoBox.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/EventPoint.h"
#include "world/stations/Gates.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

using namespace kit;

namespace {

constexpr double kListRefreshSeconds = 1;
constexpr int kContactsTab = 0;
// `View` is the index here, so the contacts must stay at `kContactsTab`. `Update` treats any other
// value as the star system.
constexpr std::string_view kObjectTabs[] = {"SystemObjectsObjectHeader", "SystemObjectsHeaderStarSystem"};

// The tests are separate, not a chain, so an object that passed several of them would send an
// action for each.
void AnnounceSelection(const Ref<GameObject>& object) {
    using namespace ButtonNames;
    if (object.as<PlanetSputAst>()) SendAction(BUTTON_SYS_OBJ_SELECT_PLANET);
    if (object.as<StationBase>()) SendAction(BUTTON_SYS_OBJ_SELECT_STATION);
    if (object.as<Ship>()) SendAction(BUTTON_SYS_OBJ_SELECT_SHIP);
    if (object.as<CargoBox>()) SendAction(BUTTON_SYS_OBJ_SELECT_CARGO);
}

}  // namespace

void SystemObjectsScreen::initialize() {
    setTitle(text(kObjectTabs[View]));
    // Back leaves the in-game menu open on its own first page, the way to the star and planet catalogues.
    setBackButton("MenuReturn", goTo(GameMenu::SCREEN_MAIN_ID));
    setCloseButton("MenuClose", goAway());
    append(Tabs({std::begin(kObjectTabs), std::end(kObjectTabs)}, View, [this](int tab) { onTabChange(tab); }));
    // Needed before the first `Update`, which adds its panels to this column.
    rows = append(Column({}));
    Update();
    onFrame([this](double seconds) { onEnterFrame(seconds); });
    listen(Events::SYSTEM_OBJECT_SELECTED, [this](const Ref<GameObject>& object) { onObjectSelected(object); });
}

void SystemObjectsScreen::onTabChange(int tab) {
    Play(EffectsSound::button);
    View = tab;
    // Emptied along with the column's children; otherwise the next update would go on working with
    // disposed rows.
    panels.clear();
    rows->disposeChildren();
    setTitle(text(kObjectTabs[View]));
    SendAction(View == kContactsTab ? ButtonNames::BUTTON_TAB_SHIP_OBJECTS : ButtonNames::BUTTON_TAB_PLANET_OBJECTS);
    Update();
}

void SystemObjectsScreen::onEnterFrame(double seconds) {
    timeSpent += seconds;
    // The time left over is dropped, so one long frame of 2.5 seconds brings one refresh and not
    // two.
    if (timeSpent <= kListRefreshSeconds) return;
    timeSpent = 0;
    Update();
}

void SystemObjectsScreen::onObjectSelected(const Ref<GameObject>& object) {
    Play(EffectsSound::button);
    // The object is null when the row's target vanished before the tap. An empty target is sent
    // then, so that no position is read from it.
    bus.emit(Events::SET_ARROW_TO_OBJECT,
             object ? ArrowTarget{object->x, object->y, object, object->Name} : ArrowTarget{});
    leave();
    AnnounceSelection(object);
}

void SystemObjectsScreen::Update() {
    if (View == kContactsTab) {
        const Ship* player = ShipsManager::LivePlayer();
        // Having no living player counts as sensors off, which also keeps the dereference below
        // from meeting null.
        const bool sensorsOn = player && player->modules->isSensorsOn();
        if (sensorsOn) ListContacts(*player);
        // Runs before the removal further down, so after the last contact's row leaves, the note
        // appears only at the next refresh.
        ExplainEmptiness(sensorsOn);
        if (!sensorsOn) return;
    } else {
        ListStarSystem();
        ExplainEmptiness(true);
    }

    // Rows leave one at a time, so that the list does not jump under a finger.
    for (auto panel = panels.begin(); panel != panels.end(); ++panel) {
        (*panel)->Update();
        if (!(*panel)->killMe) continue;
        (*panel)->dispose();
        // Erasing invalidates the iterator, so the loop has to end here. The rows behind this one
        // get their update at the next refresh.
        panels.erase(panel);
        break;
    }
}

void SystemObjectsScreen::ListContacts(const Ship& player) {
    const auto listIfSensed = [&](GameObject& object) {
        // Scaled in the same way as the distance shown in the row, and an object exactly at the
        // limit is listed.
        const double distance = std::sqrt(player.SquaredDistanceTo(object)) / screen::systemScale;
        if (distance <= player.info->SensorsDistance) List(&object);
    };
    for (const Ref<Ship>& ship : Universe::getInstance()->shipsManager->shipsNPC) listIfSensed(*ship);
    for (const Ref<CargoBox>& box : CargoBox::Boxes) {
        if (box->_cargoCount < 1) {
            // This flag belongs to the box and not to its row. An emptied box is marked for
            // removal instead of being offered to the list.
            box->killMe = true;
        } else {
            listIfSensed(*box);
        }
    }
}

void SystemObjectsScreen::ListStarSystem() {
    const Universe& world = *Universe::getInstance();
    for (const Ref<StationBase>& station : world.stationsManager->stations) List(station);
    // `List` passes over null, so neither the gate nor the event points need a check here.
    List(world.stationsManager->gate);
    for (const Ref<StarSystemEvent>& event : EventManager::events) {
        if (!event->ended) List(event->point);
    }
    for (const Ref<PlanetConfig>& body : world.planetManager->systemObjects) {
        // Asked again at each refresh, so a body discovered while the screen is open joins the
        // list by itself.
        if (body->discovered && !body->type->IsBelt()) List(body->obj);
    }
}

void SystemObjectsScreen::ExplainEmptiness(bool sensorsOn) {
    const bool explained = View == kContactsTab && panels.empty();
    // With the contacts tab empty and the sensors on, the key is "ContactsNone"; as soon as one
    // row exists it is empty, which removes the note.
    const std::string_view key = !explained ? "" : sensorsOn ? "ContactsNone" : "ContactsSensorsOff";
    // Without this test the note would be disposed and built anew at each refresh. The keys are
    // literals, so the view kept in the member stays valid.
    if (key == emptyNoteKey) return;
    emptyNoteKey = key;
    if (emptyNote) emptyNote->dispose();
    emptyNote = key.empty() ? nullptr : append(Note(text(key)));
}

void SystemObjectsScreen::List(GameObject* object) {
    // Objects are told apart by address. Each refresh offers the same ones again, and this test is
    // what prevents a second row.
    const auto showsIt = [&](const Ref<SystemObjectPanel>& panel) { return panel->targetObject.get() == object; };
    if (object && std::ranges::none_of(panels, showsIt)) panels.push_back(rows->add<SystemObjectPanel>(*object));
}
