// The title menu's choice of what to play: a new game, a slot or the cloud save. It also moves backups in and out.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/menus/SaveListScreen.h"

class SaveSlotsScreen : public SaveListScreen {
public:
    /// What the start of play takes as the live game. Set before the loading step is shown.
    inline static Ref<Save> selectedSave;

protected:
    void initialize() override;
    void ChoiceChanged() override;

private:
    void Start(const Ref<Save>& save);
    void AskNewGame();
    void Load();
    void OnCloudSave(const Ref<Save>& save);
    void AskUpload();
    /// Asks whether to upload the save, where it would replace the cloud save or be the first there, or where the
    /// cloud cannot tell whether it holds one (nothing in `replacing`).
    void AskUpload(const Ref<Save>& save, std::optional<bool> replacing);
    void ShowCloudRow(const Ref<Save>& save);
    void AskImport();
    /// Does `then` now, or, while the game services still read what they stored, once they are ready, so that what
    /// the player asks of the cloud, and the sign-in, wait for them rather than come to nothing.
    void WhenServicesReady(std::function<void()> then);

    Ref<engine::PushButton> newGame_;
    Ref<engine::PushButton> load_;
    Ref<engine::PushButton> upload_;
    /// A cloud save has been taken during this visit.
    bool onCloudLoaded = false;
    /// What an upload would meet is being looked into, for the question to come.
    bool askingUpload = false;
    /// The save of the last tap of "Save to cloud" while that is looked into, which the question asks of.
    Ref<Save> uploadAsked;
    /// The save of the upload under way, shown in the cloud row once the upload is done.
    Ref<Save> uploading;
    std::vector<std::function<void()>> waitingForServices;
};
