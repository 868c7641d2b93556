// The list of what is around: ships and cargo within sensor range on one tab, the fixed objects of the star system on
// the other. It refreshes once a second, and a tap makes an object the player's target.
#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/MenuScreen.h"

class GameObject;
class Ship;
class SystemObjectPanel;

class SystemObjectsScreen : public MenuScreen {
public:
    /// The tab chosen last in this run.
    inline static int View = 0;

protected:
    void initialize() override;

private:
    void onTabChange(int tab);
    void onEnterFrame(double seconds);
    void onObjectSelected(const Ref<GameObject>& object);

    void Update();
    void ListContacts(const Ship& player);
    void ListStarSystem();
    /// Gives the object a row at the end, unless it has one or is null.
    void List(GameObject* object);
    /// Says why the contacts tab is empty, while it is.
    void ExplainEmptiness(bool sensorsOn);

    Ref<engine::LayoutGroup> rows;
    std::vector<Ref<SystemObjectPanel>> panels;
    Ref<engine::Control> emptyNote;
    std::string_view emptyNoteKey;
    double timeSpent = 0;
};
