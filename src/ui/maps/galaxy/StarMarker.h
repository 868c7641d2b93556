// A star on the galaxy map: its icon, a ring for the security of its stations, a badge and its name. Most stars
// show only the icon, so the rest is made when it is first needed. `StarMarkers` owns the markers.
#pragma once

#include <array>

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
    /// Where the name stands, shown or not, in the units of the marker's parent.
    engine::Rect LabelBounds();

    static constexpr size_t kLayers = 4;
    /// From the bottom up; null where the star has none.
    std::array<engine::DisplayObject*, kLayers> layers() const;

private:
    void AddRing();
    bool IsSecret() const;
    void MakeLabel();

    Ref<engine::Image> star_img, stationIcon, marketIcon;
    Ref<engine::TextField> txt;
};
