#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "rules/common/Payloads.h"
#include "world/ManagerBase.h"

/// Turns the player's missions into what happens in flight: brings in their targets, and marks the cards complete or
/// failed. The world owns it.
class MissionManger : public ManagerBase {
public:
    MissionManger();

    /// Queues a task for each mission that leads to this system. Called once the system is built.
    void CheckSystemChange(const std::string& system);
    void Update(double dt) override;
    void Destroy() override;

    void CheckShipDestroyed(const std::string& modelKey, const std::string& shipName);
    void CheckShipRescued(const std::string& shipName);
    void CheckShipIntimidate(const std::string& shipName);

private:
    void CheckSwarmDestroyed(const std::string& system);

    std::vector<MissionTask> activeTasks;
    Subscriptions _subscriptions;
};
