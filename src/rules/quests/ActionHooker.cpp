/*
 * Turns the touch events on the bus into a list of current holds and a history of finished
 * touches, which the two checks read. Holds age only through `Update`, so without regular calls
 * none would reach `holdTimeMin`.
 */
#include "rules/quests/ActionHooker.h"

#include <algorithm>

#include "rules/common/Events.h"

ActionHooker::ActionHooker() {
    // The handlers capture `this`, so they must not outlive the object, and a copy could not share
    // them.
    _subscriptions += bus.on(Events::BUTTON_START_TOUCH, [this](const std::string& name) { onStart(name); });
    _subscriptions += bus.on(Events::BUTTON_END_TOUCH, [this](const std::string& name) { onEnd(name); });
}

void ActionHooker::Destroy() {
    _subscriptions.clear();
}

bool ActionHooker::CheckButtonsHold(const std::vector<std::string>& names) const {
    // The equal count rules out extra holds: with left and right both held, a test for left alone
    // fails.
    return holdButtons.size() == names.size() && std::ranges::all_of(names, [this](const std::string& name) {
               const auto hold = std::ranges::find(holdButtons, name, &Hold::name);
               return hold != holdButtons.end() && hold->time >= holdTimeMin;
           });
}

bool ActionHooker::CheckClickedButtons(const std::vector<std::string>& names, bool prefixed) const {
    return clickedHistory.size() >= names.size() && std::ranges::all_of(names, [&](const std::string& name) {
               return std::ranges::find(clickedHistory, prefixed ? "BUTTON_" + name : name) != clickedHistory.end();
           });
}

void ActionHooker::Clear() {
    clickedHistory.clear();
    holdButtons.clear();
}

void ActionHooker::Update(double dt) {
    for (Hold& hold : holdButtons) hold.time += dt;
}

void ActionHooker::onStart(const std::string& name) {
    // A repeated start leaves the running hold and its time alone.
    if (std::ranges::find(holdButtons, name, &Hold::name) == holdButtons.end()) holdButtons.push_back({name});
}

void ActionHooker::onEnd(const std::string& name) {
    std::erase_if(holdButtons, [&](const Hold& hold) { return hold.name == name; });
    clickedHistory.push_back(name);
    if (clickedHistory.size() > maxClickedHistory) clickedHistory.erase(clickedHistory.begin());
}
