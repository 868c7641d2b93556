// The rover's drill: two seconds down while the rover keeps its place, then as long up again. The surface game owns it.
#pragma once

#include <vector>

struct CraftMaterial;
struct ExtraData;

class Drill {
public:
    static constexpr double kSeconds = 2;

    /// Where and how the rover stands.
    struct Stance {
        int floorPoint = 0;
        double height = 0;  ///< Above the ground, in display units.
        double tilt = 0;    ///< Radians.
    };
    enum class Outcome { None, Moved, Tilted, Completed };
    struct Step {
        bool began = false;
        Outcome outcome = Outcome::None;
    };
    struct Find {
        const CraftMaterial* material = nullptr;  ///< Null when the planet yields nothing.
        bool stored = false;                      ///< False when the player holds all that can be held.
    };

    /// Ignored unless the drill is at rest and fully up.
    void Start();
    Step Update(double dt, const Stance& stance);
    /// 0 when up, 1 when down.
    double Depth() const;
    bool InGround() const { return startMining && startMiningCheckTime > kSeconds / 2; }

    /// Adds one unit of one of a planet's materials, picked by rarity, to the player's store.
    static Find Collect(const std::vector<const CraftMaterial*>& materials, ExtraData& store);

private:
    Outcome Check(const Stance& stance) const;

    bool startMining = false;
    bool startSampled = false;
    double startMiningCheckTime = 0;  ///< Runs up while drilling and back down to 0 afterwards.
    int startMiningCheckPos = 0;
    int startMiningCheckHeight = 0;
};
