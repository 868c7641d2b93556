// Saves the running game into a manual slot, or replaces it by any of the six saves.
#pragma once

#include "ui/menus/SaveListScreen.h"

class SaveInGameScreen : public SaveListScreen {
protected:
    void initialize() override;
    void ChoiceChanged() override;

private:
    void AskSave();
    void SaveToChosenRow();
    bool CanLoad() const;
    void AskLoad();
    void LoadChosenRow();

    Ref<engine::PushButton> save_;
};
