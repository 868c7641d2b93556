/*
 * Draws a weapon's tile in the colours of a member or a non-member, and reports a tap without
 * changing the membership. The receiver of the event switches it in the module and calls Draw,
 * which reads it back from there.
 */
#include "ui/outfitting/flight/WeaponInGroupPanel.h"

#include <utility>

#include "rules/common/Events.h"
#include "rules/modules/Module.h"

using namespace kit;

WeaponInGroupPanel::WeaponInGroupPanel(Ref<Module> module, int groupId)
    : TapRow(TextColorScreens::White,
             [this] {
                 // The members are read at the tap. They could not be copied when the action is
                 // made, as the base class is set up before them.
                 bus.emit(Events::WEAPON_IN_GROUP_SELECTED, WeaponGroupChoice{module_, groupId_});
             }),
      module_(std::move(module)),
      groupId_(groupId) {
    setPadding(4);
    setMinSize({0, 46});
    Draw();
}

WeaponInGroupPanel::~WeaponInGroupPanel() = default;

void WeaponInGroupPanel::Draw() {
    if (!module_) return;
    const bool member = module_->InWeaponGroup(groupId_ + 1);
    const TextStyle style{.color = member ? TextColorScreens::Blue : TextColorScreens::White,
                          .alpha = member ? 1 : 0.5,
                          .align = engine::HAlign::Center};
    setState(member ? TextColorScreens::Blue : TextColorScreens::Red);
    // Draw runs again after a change, so the old lines must go first.
    disposeChildren();
    append(Fill(Column({kit::Line(module_->Type()->ModuleClassName(), style.sized(16)),
                        kit::Line(module_->Type()->ModuleSubTypeName(), style.sized(9))})));
}
