// The ladder of rating battles, from which the player sets off to the next one or picks a rematch.
#pragma once

#include "ui/kit/MenuScreen.h"

class RatingBattlesScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void DrawShipsList();
    void onBattleSelected(int index);
    void onBattleSelected_Change(int index);
};
