// Keeps the pilot on the current target: an arrow at the screen's edge while it is far, brackets around it while it
// is near, and the automatic zoom. The HUD owns it and the two display objects that it drives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "rules/common/Payloads.h"
#include "rules/flight/TargetRange.h"
#include "rules/flight/Zoom.h"

class PlanetArrowInactive;
class SelectionSQ;

class TargetPointer {
public:
    /// Where on the stage the controls and the lines of the HUD, and the pilot's ship, are shown, which the arrow's
    /// label keeps clear of.
    using Places = std::function<std::vector<engine::Rect>()>;

    /// The arrow keeps `verticalInset` further from the top and bottom edges than from the sides.
    TargetPointer(Ref<PlanetArrowInactive> edgeArrow, Ref<SelectionSQ> brackets, int verticalInset, Places taken);

    void SetTarget(const ArrowTarget& target);
    /// Null without a target.
    GameObject* Object() const { return arrowObject; }

    /// With every position report.
    void DrawArrow(engine::Point ship, double speed);
    /// Every frame.
    void MoveBrackets(double dt);

private:
    void ShowBrackets(GameObject& target);

    Ref<PlanetArrowInactive> arrow;
    Ref<SelectionSQ> selection;
    Places takenPlaces;
    int arrowShift;
    WeakRef<GameObject> arrowObject;  ///< Weak, so that a pooled cargo box is let go when it is reused.
    std::string arrowText;
    TargetRange range_;
    AutoZoom zoom_;
};
