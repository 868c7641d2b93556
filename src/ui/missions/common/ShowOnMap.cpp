/*
 * Moves the galaxy map to the star's pixel position before sending the action for the map screen,
 * then plays the opening sound.
 */
#include "ui/missions/common/ShowOnMap.h"

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/RealStar.h"
#include "ui/kit/Compose.h"
#include "world/sound/EffectsSound.h"

void ShowOnMap(const RealStar& star) {
    GalaxyMap::_instance->MoveToPoint(star.x_pixel, star.y_pixel);
    SendAction(ButtonNames::BUTTON_SCREEN_GALAXY_MAP);
    kit::Play(EffectsSound::map_open);
}
