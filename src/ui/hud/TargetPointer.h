// Keeps the pilot on the current target: an arrow at the screen's edge while it is far, brackets around it while it
// is near, and the automatic zoom. The HUD owns it and the two display objects that it drives.
#pragma once

#include <string>

#include "engine/display/Container.h"
#include "rules/common/Payloads.h"
#include "rules/flight/TargetRange.h"
#include "rules/flight/Zoom.h"

class MessagePanel;
class PlanetArrowInactive;
class SelectionSQ;

class TargetPointer {
public:
    /// The arrow keeps `verticalInset` further from the top and bottom edges than from the sides, and its label
    /// clear of the messages.
    TargetPointer(Ref<PlanetArrowInactive> edgeArrow, Ref<SelectionSQ> brackets, int verticalInset,
                  Ref<MessagePanel> messages);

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
    Ref<MessagePanel> messages;
    int arrowShift;
    WeakRef<GameObject> arrowObject;  ///< Weak, so that a pooled cargo box is let go when it is reused.
    std::string arrowText;
    TargetRange range_;
    AutoZoom zoom_;
};
