// The mission log's tables of the live save, each under its header.
#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace CareerTables {

/// Balance, ranks and karma.
Ref<engine::LayoutGroup> Pilot();
Ref<engine::LayoutGroup> Factions();
Ref<engine::LayoutGroup> Fines();
Ref<engine::LayoutGroup> Bounties();

}  // namespace CareerTables
