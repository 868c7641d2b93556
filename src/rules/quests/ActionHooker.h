#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

/// What the player has done lately and is holding now. Each story engine owns one and tests its steps against it.
class ActionHooker {
public:
    static constexpr double holdTimeMin = 2;
    static constexpr size_t maxClickedHistory = 30;

    std::vector<std::string> clickedHistory;  ///< Oldest first.

    ActionHooker();
    ActionHooker(const ActionHooker&) = delete;
    ActionHooker& operator=(const ActionHooker&) = delete;
    void Destroy();

    /// Whether exactly these controls are held, each for long enough.
    bool CheckButtonsHold(const std::vector<std::string>& names) const;
    /// Whether all of these are in the history, in any order; `prefixed` puts "BUTTON_" before each.
    bool CheckClickedButtons(const std::vector<std::string>& names, bool prefixed = false) const;
    void Clear();
    /// Ages every hold.
    void Update(double dt);

private:
    struct Hold {
        std::string name;
        double time = 0;
    };

    void onStart(const std::string& name);
    void onEnd(const std::string& name);

    std::vector<Hold> holdButtons;
    Subscriptions _subscriptions;
};
