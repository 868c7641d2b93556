#include "world/Taps.h"

#include "engine/display/DisplayObject.h"
#include "engine/input/Touch.h"

void OnSingleTouchEnd(engine::DisplayObject& object, std::function<void()> tapped) {
    object.onTouch([tapped = std::move(tapped)](engine::TouchEvent& event) {
        const auto touches = event.touches();
        if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Ended && !touches[0].cancelled) tapped();
    });
}
