/*
 * Shows one bar of text, runs `Opening` while it is built, and calls `LoadUniverse` at the first
 * MENU_SWIPE_END.
 */
#include "ui/menus/LoadingScreen.h"

#include "rules/common/Events.h"

using namespace kit;

void LoadingScreen::initialize() {
    hideHeader();
    setBackground(nullptr);
    centerBody();
    append(Centered(OnGround(Ground("msg_bar"), Padded({10, 70}, Line(text("MenuLoadingHeader"), kValue.sized(12))))));
    listen(Events::MENU_SWIPE_END, [this] { onSwipeEnd(); });
    if (Opening) Opening();
}

// Later swipes find `started_` set and do nothing.
void LoadingScreen::onSwipeEnd() {
    if (!std::exchange(started_, true)) LoadUniverse();
}
