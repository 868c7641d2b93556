// The mission log's rows for the task of the day and the month's expedition. Each is blank until its service
// announces a change, and a tap claims the reward when it is due.
#pragma once

#include <string>
#include <vector>

#include "ui/missions/common/PortraitPanel.h"

class OnlineTaskItem : public PortraitPanel {
protected:
    using PortraitPanel::PortraitPanel;

    struct Goal {
        std::vector<std::string> lines;
        std::string progress;  ///< Put before the time left while the goal is not reached.
        std::string timeLeft;
        std::string reward;
        bool reached = false;
        bool paid = false;
    };
    /// A null goal says that there is no connection.
    void ShowGoal(const CharacterType* speaker, std::string_view headerKey, const Goal* goal);
};

class DailyTaskItem : public OnlineTaskItem {
public:
    DailyTaskItem();

private:
    void ChangeData();
    void onDailySelected();
};

class ExpeditionTaskItem : public OnlineTaskItem {
public:
    ExpeditionTaskItem();

private:
    void ChangeData();
    void onExpeditionSelected();
};
