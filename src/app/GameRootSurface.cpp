// From flight to a planet's surface and back.
#include "app/GameRoot.h"
#include "engine/core/Faults.h"
#include "ui/hud/inGameUI.h"
#include "ui/surface/PlanetUI.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/surface/Landing.h"
#include "world/surface/UniversePlanet.h"

// Needs the world that LoadUniverse builds, since universe is read unchecked. While a surface is
// open this returns false before Land, which would overwrite universePlanet.
bool GameRoot::CreatePlanetUniverse(int bodyIndex) {
    const SystemObjects& system = universe->planetManager->systemObjects;
    const auto landing = DescribeLanding(*system.at(bodyIndex), system);
    return landing && !universePlanet && Land(*landing);
}

bool GameRoot::Land(const PlanetGenInfo& landing) {
    HoldTheScreenForLanding();
    universe->setPause(true);
    inGameUI::_instance->visible = false;
    universePlanet = add<UniversePlanet>();
    // Added again so that the dialogs come above the surface just added.
    addChild(dialogBoard);
    if (guarded("landing", [&] { universePlanet->Create(landing, [] { return makeRef<PlanetUI>(); }); })) return true;

    // Half a surface has no take-off button.
    DestroyPlanetUniverse();
    // DestroyPlanetUniverse shows the flight display again but does not itself lift the pause set
    // above.
    universe->setPause(false);
    return false;
}

void GameRoot::DestroyPlanetUniverse() {
    if (!universePlanet) return;
    // The member is emptied before Destroy runs, so a call made from within it returns at the
    // check above.
    std::exchange(universePlanet, nullptr)->Destroy();
    inGameUI::_instance->visible = true;
}
