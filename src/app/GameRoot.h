// The root of the display tree and the start-up chain: it loads the assets, fills the `Game` registry, shows the title
// and, once a save is chosen, builds the world with every screen above it. The launcher owns the only one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Container.h"

namespace engine {
class DrawingAhead;
class TextureAtlas;
}  // namespace engine

class GalaxyMap;
class GameServicesSession;
class Save;
class SoundLite;
class Universe;
class UniversePlanet;
class loadScreen;
struct PlanetGenInfo;

class GameRoot : public engine::Container {
public:
    inline static GameRoot* instance = nullptr;

    GameRoot();
    ~GameRoot() override;

    /// The chain has run to its end and the title is up.
    bool started() const { return sound != nullptr; }
    /// The vector atlases that the start draws ahead are drawn, and on the card where that is done ahead too.
    bool PicturesReady() const;
    /// Every vector atlas that a start in a window draws, packed afresh and not yet drawn.
    static std::vector<Ref<engine::TextureAtlas>> PackVectorAtlases();

    /// Leaves the title, makes the save the live game and builds the world. Once a run.
    void LoadUniverse(const Ref<Save>& save);

    /// Lands on a body of the current system. False, with nothing changed, where that cannot be done.
    bool CreatePlanetUniverse(int bodyIndex);
    /// Pauses the world and opens the surface game above everything but the dialogs.
    bool Land(const PlanetGenInfo& landing);
    void DestroyPlanetUniverse();

protected:
    void disposing() override;

private:
    // GameRootStartUp.cpp
    void PreLoad();
    void ShowLogo();
    void QueueAssets();
    void CompleteStartUp();
    void StartGame();

    // GameRootPlay.cpp
    void AddScreens();
    void AddKeyboard();

    Subscription logoEnd;
    std::unique_ptr<engine::DrawingAhead> drawingAhead;
    Ref<loadScreen> loading;
    Ref<engine::DisplayObject> titleMenu;
    Ref<engine::DisplayObject> titleBackdrop;
    Ref<Universe> universe;
    Ref<UniversePlanet> universePlanet;
    Ref<engine::DisplayObject> dialogBoard;
    std::unique_ptr<GalaxyMap> galaxyMap;
    std::unique_ptr<SoundLite> sound;
    std::unique_ptr<GameServicesSession> services;
    Subscriptions serviceViews;
};
