/*
 * Checks how a manager's update pass copes with objects that die or join while it runs, and how
 * distances are rounded. Probe objects count their updates and destructions, and an optional
 * action lets a probe change the list from inside its own update.
 */
#include <gtest/gtest.h>

#include <functional>

#include "world/ManagerBase.h"

namespace {

struct Probe : GameObject {
    void Update(double /*dt*/) override {
        ++updates;
        if (action) action();
    }
    void Destroy() override { ++destroyed; }

    std::function<void()> action;
    int updates = 0;
    int destroyed = 0;
};

TEST(Manager, APassUpdatesEveryObjectOnceWhileTheListChanges) {
    ManagerBase manager;
    std::vector<Ref<Probe>> probes;
    for (int i = 0; i < 5; ++i) probes.push_back(makeRef<Probe>());
    for (int i = 0; i < 4; ++i) manager.AddObject(probes[i]);
    // Probe 1 condemns itself and probe 2, which is still updated in this pass and adds probe 4.
    probes[1]->action = [&] { probes[1]->killMe = probes[2]->killMe = true; };
    probes[2]->action = [&] { manager.AddObject(probes[4]); };

    manager.Update(0.1);

    for (const auto& probe : probes) {
        EXPECT_EQ(probe->updates, 1);
        EXPECT_EQ(probe->destroyed, probe->killMe ? 1 : 0);
    }
    // Five probes less two dead leave 0, 3 and 4, in their old order.
    ASSERT_EQ(manager.count(), 3);
    EXPECT_EQ(manager.obj[1].get(), probes[3].get());
}

TEST(GameObject, DistanceCutsToWholeNumbersAndReachesFar) {
    // The coordinates are cut to 3 and 4 first, which gives 5. The uncut distance would be about
    // 6.26.
    EXPECT_EQ(GameObject::DistanceToPoint(0, 0, 3.9, 4.9), 5);
    EXPECT_EQ(GameObject::DistanceToPoint(0, 0, 6e6, -8e6), 10'000'000);
}

}  // namespace
