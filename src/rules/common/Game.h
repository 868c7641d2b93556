// The registry of what lives for the whole run: the live save, the settings, the atlases, the services and the quests.
//
// The start-up chain in app/ fills it. Everything is named behind declarations, so that any layer can include this.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/galaxy/GalaxyFrame.h"

namespace engine {
class DisplayObject;
class GameServices;
class TextureAtlas;
}  // namespace engine

class CloudAchievements;
class CloudLeaderboards;
class CloudSave;
class GameServicesSignIn;
class Save;
class SettingsSave;
class SoundLite;
struct BarRumor;
struct QuestSettings;
struct StorySteps;

struct Game {
    /// The live game; null until one is loaded.
    inline static Ref<Save> save;
    /// Loaded before anything else.
    inline static Ref<SettingsSave> save_settings;
    /// Seconds played in the live game; 0 without one.
    static double PlayTime();

    /// Gives every station its market roles for the current period of the market clock.
    static void UpdateMarkets();
    /// Light years from Sol to galaxy-map pixels.
    static constexpr double yearToPixelX(double x) { return GalaxyFrame::yearToPixelX(x); }
    static constexpr double yearToPixelY(double y) { return GalaxyFrame::yearToPixelY(y); }

    // Atlases

    using Atlas = Ref<engine::TextureAtlas>;
    inline static Atlas MAIN_SPRITES, HELP_SPRITES;
    inline static Atlas VECTOR_SPRITES, VECTOR_SPRITES_STATIONS, VECTOR_SPRITES_CHARS, VECTOR_SYSTEM_MAP;
    inline static Atlas VECTOR_INTERFACE, VECTOR_SPRITES_PLANETS, VECTOR_SPRITES_ANOMALIES;
    inline static Atlas VECTOR_SPRITES_SHIPS, VECTOR_SPRITES_SHIPS2, VECTOR_SPRITES_SHIPS3, VECTOR_SPRITES_SHIPS4;
    /// Null while lighting is off.
    inline static Atlas VECTOR_SPRITES_SHIPS_LIGHT, VECTOR_SPRITES_SHIPS2_LIGHT, VECTOR_SPRITES_SHIPS3_LIGHT,
        VECTOR_SPRITES_SHIPS4_LIGHT;
    /// Only while a planet's surface is open.
    inline static Atlas VECTOR_SPRITES_LANDING;

    /// An atlas is rasterised at its factor, and its pictures are shown at one over it.
    inline static double VECTOR_SPRITES_STATIONS_scale = 1;
    static constexpr double AtlasShips1ScaleKoef = 0.8, AtlasShips2ScaleKoef = 0.48;
    static constexpr double AtlasShips3ScaleKoef = 0.8, AtlasShips4ScaleKoef = 0.8;

    // Services. The pointers are null until start-up has made their owners.

    inline static SoundLite* SoundManager = nullptr;
    /// The on-screen keyboard, made when a game is loaded.
    inline static Ref<engine::DisplayObject> keyboard;

    inline static engine::GameServices* GameService = nullptr;
    inline static GameServicesSignIn* GameServicesWorker = nullptr;
    inline static CloudSave* CloudSaves = nullptr;
    /// These two hold no state and are always there.
    static const CloudAchievements* const CloudAchives;
    static const CloudLeaderboards* const CloudLeaderbords;
    /// False until the game services report that they are initialised.
    inline static bool GameServiceReady = false, GameAchivesReady = false, GameLeaderboardsReady = false;

    // Quests, mods and languages

    /// The steps and the settings of the loaded quests, in step with each other.
    inline static std::vector<Ref<StorySteps>> eQuests;
    static std::vector<QuestSettings> eQuestsSettings;
    /// How many of them are built in; the player's own follow.
    inline static int eQuestInitialCount = 0;
    static std::vector<BarRumor> Rumors;
    /// While either is set, rating battles are refused.
    inline static bool QuestModsUsed = false, StarModsUsed = false;
    /// The codes of all loaded language files, the built-in ones included.
    inline static std::vector<std::string> externalLangs;
};
