/*
 * Wraps a navigator that rests on its root while the host is hidden. `Open` fires the id on the
 * root screen to move on, and `Close` goes back there, so the next `Open` passes the root check.
 */
#include "ui/kit/ScreenHost.h"

#include "engine/display/Stage.h"

using namespace engine;

ScreenHost::ScreenHost(std::vector<ScreenRoute> routes, double crossFadeSeconds)
    : _navigator(add<Navigator>(std::move(routes), crossFadeSeconds)) {}

void ScreenHost::Open(std::string_view id) {
    visible = true;
    if (_navigator->activeId() == _navigator->rootId()) _navigator->activeScreen()->fire(id);
}

void ScreenHost::Close() {
    _navigator->returnToRoot();
    visible = false;
}

void ScreenHost::initialize() {
    setSize(stage().stageWidth(), stage().stageHeight());
}

void ScreenHost::arrange(const Rect& content) {
    _navigator->place(content);
}
