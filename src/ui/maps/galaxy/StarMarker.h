// A star on the galaxy map: its icon, a ring for the security of its stations, a badge and its name. Most stars
// show only the icon, so the rest is made when it is first needed. `StarMarkers` owns the markers.
#pragma once

#include "engine/display/Container.h"
#include "rules/galaxy/RoutePoint.h"

namespace engine {
class Image;
class TextField;
}  // namespace engine

class StarMarker : public engine::Container {
public:
    explicit StarMarker(MarkerInfo listed);
    ~StarMarker() override;

    const MarkerInfo star;

    void UpdateBadge();
    /// 0 hides it.
    void SetLabelAlpha(double labelAlpha);

private:
    void AddRing();
    bool IsSecret() const;

    Ref<engine::Image> marketIcon;
    Ref<engine::TextField> txt;
};
