// The title's starburst: streaks that fly straight out from one point, growing and brightening, over and over.
#pragma once

#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

class HyperSpaceEffect : public engine::Container {
public:
    HyperSpaceEffect(int count, engine::Point centre);

    void Update(double dt);

private:
    struct HyperSpacePartical {
        Ref<engine::Image> _image;
        double direction;
        double fullTime;  ///< Of one flight.
        double time;

        void SetPos(engine::Point centre) const;
    };

    engine::Point centre_;
    std::vector<HyperSpacePartical> parts;
};
