// The application: opens the window, fixes the screen's metrics, puts the game's root on the stage, and pauses the game
// while it is in the background. main makes one, and so does the playtest harness.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "engine/core/Signal.h"
#include "engine/platform/Engine.h"
#include "engine/storage/Files.h"

class GamePad;
class GameRoot;

class Launcher {
public:
    /// Throws std::runtime_error, with one line for the player, when the game cannot start.
    explicit Launcher(const LaunchOptions& options);
    ~Launcher();

    /// Runs frames until the window is closed, which then goes at once, and the game falls silent. What the game still
    /// writes, as a store of the game services' that a slow disk holds, is waited for as the launcher ends, unseen; an
    /// upload under way is first carried through its last steps.
    void run();
    /// Start-up is over and the title screen has been shown.
    bool started() const;

private:
    void FixScreenMetrics();
    void OnFocusChanged(bool focused);

    /// Taken before the window opens, so that a data folder that cannot be used ends the start at once.
    const engine::files::FolderClaim folderClaim;
    engine::Engine engine;
    std::unique_ptr<GamePad> gamePad;
    Ref<GameRoot> root;
    Subscriptions subscriptions;
};
