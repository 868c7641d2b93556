// The views of the local game services: the list of achievements and a board, each in a window above the game.
#pragma once

#include "engine/core/Signal.h"

namespace engine {
class GameServices;
}

/// Opens the views that the services ask for, for as long as the subscriptions are kept.
void ServeViewsOf(engine::GameServices& services, Subscriptions& subscriptions);
