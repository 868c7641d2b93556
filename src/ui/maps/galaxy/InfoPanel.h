// The panel beside the galaxy map's selection pointer, which describes the selected star.
#pragma once

#include "engine/display/Container.h"

struct RoutePoint;
namespace engine {
class Image;
class TextField;
}  // namespace engine

class InfoPanel : public engine::Container {
public:
    InfoPanel();
    ~InfoPanel() override;

    /// The panel takes the size of its text.
    void Describe(const RoutePoint& star);

private:
    Ref<engine::Image> bgImage;
    Ref<engine::TextField> txt;
};
