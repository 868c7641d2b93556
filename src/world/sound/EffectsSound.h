// The vocabulary of sounds: each row names an asset of the sound pack and the volume it plays at.
// Rows live for the whole run and are played through SoundLite.
#pragma once

#include <deque>
#include <string>
#include <string_view>

// Registers every sound of the game as a row and hands out pointers to the rows. Each static
// member below calls Add while the program initialises its statics; Add appends to the deque
// behind Rows and returns the new row's address. Players of sounds pass that pointer along, and it
// brings the asset's name, volume and group with it. All and IsOwn read the same deque, so they
// are complete only once these members have been initialised.
struct EffectsSound {
    using Row = const EffectsSound*;
    // Settled by the Add overload that a row uses: engine alone is Engine, the rows from music1 to
    // music_menu are Music, and the others fall to Effects.
    enum class Group { Effects, Engine, Music };

    std::string _typeName;  ///< The asset's name. Rows that share one are one sound to the stacking rule.
    // Not a fraction of full loudness: the rows run from 0.09 to 2, so code that reads this must
    // not take 1 as the ceiling.
    double volume = 1;
    Group group = Group::Effects;

    const std::string& Name() const { return _typeName; }

    /// Every row below, in order.
    static const std::deque<EffectsSound>& All() { return Rows(); }
    /// Whether one of the rows plays the asset of this name.
    static bool IsOwn(std::string_view asset);

private:
    // The deque lives inside the function, so it exists by the time the first Add needs it, even
    // before main. This reference is writable and therefore private; All hands out a const one.
    static std::deque<EffectsSound>& Rows();
    // Does not look for duplicates: a second call with the same asset makes a second row with its
    // own address. The name is copied, and must not be null.
    static Row Add(const char* asset, double volume, Group group);
    // For the plain effects, which name no group.
    static Row Add(const char* asset, double volume) { return Add(asset, volume, Group::Effects); }

public:
    // clang-format off
    inline static const Row engine                  = Add("snd_ship_engine", 0.85, Group::Engine);
    // The order of these members is the order in which they are added, and so the order that All
    // gives. A row that is moved here moves there too.
    inline static const Row warpIn                  = Add("snd_ship_warpIn", 0.3);
    inline static const Row warpOut                 = Add("snd_ship_warpOut", 1);
    inline static const Row warpNPC1                = Add("snd_warpNPC1", 1);
    inline static const Row warpNPC2                = Add("snd_warpNPC2", 1);
    inline static const Row hyperspace              = Add("snd_hyperspace", 1);
    // Scan plays this on every tick that a scan runs, so twice in a tick when the record and the
    // cargo are scanned together.
    inline static const Row scanningModule          = Add("snd_scanningModule", 0.3);
    inline static const Row keyboardClick           = Add("snd_keyboardClick", 0.5);
    // Shares its asset with moduleOn, so replacing the sound in the pack changes both.
    inline static const Row cargoSound              = Add("snd_cargoPickup", 1);
    inline static const Row cargoDrop               = Add("snd_cargoDrop", 0.5);
    // Started as a loop by the mining beam, on the first shot at a rock whose mining power is 0.
    inline static const Row rockMining              = Add("snd_rockMining", 0.3);
    inline static const Row fuelScoop               = Add("snd_fuelScoop", 0.7);
    inline static const Row fuelScoopOpen           = Add("snd_fuelScoopOpen", 0.3);
    // The loudest row, at twice the usual 1.
    inline static const Row scannerBg               = Add("snd_scannerBg", 2);
    // Four rows play this asset at the same volume: discovered, missionCompleted, acceptMission
    // and infoSound. To give one of them a sound of its own, change the asset in its row and leave
    // the pack's file alone.
    inline static const Row discovered              = Add("snd_discovered", 1);
    inline static const Row plasma                  = Add("snd_plasma", 0.3);
    inline static const Row plasmaHit               = Add("snd_plasmaHit", 1);
    // Played once for a whole fan of pellets, not once for each.
    inline static const Row shotGun                 = Add("snd_shotgun", 0.4);
    inline static const Row pulseLaser              = Add("snd_pulseLaser", 0.1);
    // The quietest row; the two after pulseLaser and this one show how far volumes differ between
    // similar weapons, at 0.1 and 1.
    inline static const Row MachineGun              = Add("snd_MachineGun", 0.09);
    inline static const Row laserBeam               = Add("snd_laserBeam", 0.1);
    inline static const Row laserBeam2              = Add("snd_laserBeam2", 1);
    // Heard for mines as well, once for each salvo laid.
    inline static const Row RocketLaunchShort       = Add("snd_RocketLaunchShort", 0.4);
    inline static const Row Explosion1              = Add("snd_Explosion1", 0.4);
    inline static const Row Explosion2              = Add("snd_Explosion2", 0.3);
    inline static const Row Explosion3              = Add("snd_Explosion3", 0.4);
    // The asset is shared with moduleOff and enginesError, which also play it at 1.
    inline static const Row PowerOff                = Add("snd_PowerOff", 1);
    // A different pointer from discovered though the asset is the same: comparing rows tells the
    // two apart, comparing their names does not.
    inline static const Row missionCompleted        = Add("snd_discovered", 1);
    inline static const Row missionReward           = Add("snd_mission_reward", 1);
    inline static const Row acceptMission           = Add("snd_discovered", 1);
    inline static const Row missionFailed           = Add("snd_mission_failed", 1);
    // Scan plays this when a scan reaches its five seconds.
    inline static const Row infoSound               = Add("snd_discovered", 1);
    inline static const Row menu_open               = Add("snd_menu_open", 1);
    // The code knows a sound by its member name and the pack by its asset name, and the two need
    // not match. Renaming the member leaves the asset alone, while a mistyped asset still
    // compiles.
    inline static const Row btn_click               = Add("snd_canvas_btn", 1);
    inline static const Row map_open                = Add("snd_map_btn", 1);
    inline static const Row out_of_station          = Add("snd_out_of_station", 1);
    inline static const Row station                 = Add("snd_station", 1);
    inline static const Row antiRocketLaunch        = Add("snd_antiRocketLaunch", 0.4);
    inline static const Row IceCrack                = Add("snd_IceCrack", 1);
    // The five impacts are separate members and not an array, so code that picks one at random has
    // to list them.
    inline static const Row hullImpact1             = Add("snd_hullImpact1", 1);
    inline static const Row hullImpact2             = Add("snd_hullImpact2", 1);
    inline static const Row hullImpact3             = Add("snd_hullImpact3", 1);
    inline static const Row hullImpact4             = Add("snd_hullImpact4", 1);
    inline static const Row hullImpact5             = Add("snd_hullImpact5", 1);
    inline static const Row shieldsCharge           = Add("snd_shieldsCharge", 0.7);
    inline static const Row flares                  = Add("snd_flares", 0.3);
    inline static const Row shields_impact          = Add("snd_shields_impact", 0.4);
    inline static const Row shipDestroyed           = Add("snd_shipDestroyed", 0.8);
    inline static const Row repairModule            = Add("snd_repairBG", 1);
    inline static const Row moduleOff               = Add("snd_PowerOff", 1);
    // Switching on borrows the cargo pickup sound, and switching off the power-off one, so neither
    // has an asset of its own.
    inline static const Row moduleOn                = Add("snd_cargoPickup", 1);
    inline static const Row shieldCellBank          = Add("snd_shieldsCellBank", 0.5);
    inline static const Row DroneSend               = Add("snd_DroneSend", 0.8);
    inline static const Row scanProcess             = Add("snd_scanProcess", 0.8);
    // The asset's name ends in a 1 that the member's name lacks.
    inline static const Row textReadout             = Add("snd_textReadout1", 0.25);
    inline static const Row dialogShow              = Add("snd_dialogShow", 0.8);
    inline static const Row enginesError            = Add("snd_PowerOff", 1);
    // Music rows must pass their group. Without the third argument the short overload would file
    // them under Effects. The numbers skip 3 and 10, so names cannot be made by counting.
    inline static const Row music1                  = Add("snd_music1", 1, Group::Music);
    inline static const Row music2                  = Add("snd_music2", 1, Group::Music);
    inline static const Row music4                  = Add("snd_music4", 1, Group::Music);
    inline static const Row music5                  = Add("snd_music5", 1, Group::Music);
    inline static const Row music6                  = Add("snd_music6", 1, Group::Music);
    inline static const Row music7                  = Add("snd_music7", 1, Group::Music);
    inline static const Row music8                  = Add("snd_music8", 1, Group::Music);
    inline static const Row music9                  = Add("snd_music9", 1, Group::Music);
    inline static const Row music11                 = Add("snd_music11", 1, Group::Music);
    inline static const Row music12                 = Add("snd_music12", 1, Group::Music);
    // The battle assets lack the word music in their names, so the group has to be read from the
    // row and not guessed from the asset.
    inline static const Row music_battle2           = Add("snd_battle2", 1, Group::Music);
    inline static const Row music_battle3           = Add("snd_battle3", 1, Group::Music);
    // The one music row below full volume, at 0.8.
    inline static const Row music_menu              = Add("snd_musicMenu", 0.8, Group::Music);
    // From here on the rows are plain effects again.
    inline static const Row menuClick               = Add("snd_click", 0.7);
    inline static const Row refuelOnStation         = Add("snd_refuelOnStation", 1);
    // Above 1, unlike the refuelling sound beside it.
    inline static const Row repairOnStation         = Add("snd_repairOnStation", 1.2);
    inline static const Row ammoLoad                = Add("snd_ammoLoad", 0.6);
    inline static const Row payFines                = Add("snd_payFines", 1);
    inline static const Row open3                   = Add("snd_open3", 1);
    inline static const Row planetSelect1           = Add("snd_planetSelect1", 1);
    inline static const Row planetSelect2           = Add("snd_planetSelect2", 1);
    inline static const Row planetSelect3           = Add("snd_planetSelect3", 1);
    inline static const Row openFadeIn              = Add("snd_openFadeIn", 0.25);
    inline static const Row openFadeOut             = Add("snd_openFadeOut", 0.25);
    inline static const Row gunsInOut               = Add("snd_GunsInOut", 0.7);
    inline static const Row star                    = Add("snd_star", 1);
    inline static const Row damagedShip             = Add("snd_damagedShip", 0.3);
    inline static const Row damagedShip2            = Add("snd_damagedShip2", 1);
    inline static const Row countDownBeep           = Add("snd_countDownBeep", 0.6);
    inline static const Row moduleInstalled         = Add("snd_moduleInstalled", 1);
    inline static const Row warpPrepare             = Add("snd_warpPrepare", 1);
    inline static const Row warpStop                = Add("snd_warpStop", 1);
    inline static const Row stepper                 = Add("snd_stepper", 1);
    inline static const Row error                   = Add("snd_error", 1);
    inline static const Row button                  = Add("snd_button", 1);
    inline static const Row storm1                  = Add("snd_storm1", 1);
    inline static const Row storm2                  = Add("snd_storm2", 1);
    inline static const Row storm3                  = Add("snd_storm3", 1);
    inline static const Row railgun                 = Add("snd_railgun", 0.7);
    inline static const Row gaussCannon             = Add("snd_gaussCannon", 0.6);
    inline static const Row swarmAtck1              = Add("snd_swarmAtck1", 1);
    inline static const Row swarmAtck2              = Add("snd_swarmAtck2", 1);
    inline static const Row swarmAtck3              = Add("snd_swarmAtck3", 1);
    inline static const Row automaton               = Add("snd_automaton", 1);
    inline static const Row swarm                   = Add("snd_swarm", 1);
    // These three members keep the asset's prefix in their own names, unlike the rest of the
    // table.
    inline static const Row snd_hurtflesh1          = Add("snd_hurtflesh1", 0.3);
    inline static const Row snd_hurtflesh2          = Add("snd_hurtflesh2", 0.3);
    inline static const Row snd_hurtflesh3          = Add("snd_hurtflesh3", 0.3);
    inline static const Row swarmDead               = Add("snd_swarmDead", 1);
    inline static const Row swarmPain1              = Add("snd_swarmPain1", 1);
    inline static const Row swarmPain2              = Add("snd_swarmPain2", 1);
    inline static const Row swarmPain3              = Add("snd_swarmPain3", 1);
    inline static const Row alienSound1             = Add("snd_alienSound1", 1);
    inline static const Row alienSound2             = Add("snd_alienSound2", 1);
    inline static const Row alienSound3             = Add("snd_alienSound3", 1);
    inline static const Row alienSound4             = Add("snd_alienSound4", 1);
    inline static const Row alienSound5             = Add("snd_alienSound5", 1);
    // The three hits grow louder with their number, from 0.5 through 0.7 to 1, so they are not
    // interchangeable.
    inline static const Row CarHit1                 = Add("snd_CarHit1", 0.5);
    inline static const Row CarHit2                 = Add("snd_CarHit2", 0.7);
    inline static const Row CarHit3                 = Add("snd_CarHit3", 1);
    inline static const Row KarmaDown               = Add("snd_karmaLow", 0.7);
    inline static const Row KarmaUp                 = Add("snd_karmaUp", 1);
    inline static const Row BarDrink                = Add("snd_drink", 0.7);
    // Belongs to Effects despite its name, so whatever is done to the Music group passes it by.
    inline static const Row BarMusic                = Add("snd_bar", 1);
    inline static const Row EnginesBoost            = Add("snd_EnginesBoost", 1.2);
    inline static const Row asteroidbang            = Add("snd_asteroidbang", 0.7);
    // A different asset from that of rockMining. IsOwn compares whole names, with case, so
    // snd_Mining and snd_mining would not match.
    inline static const Row PlanetMining            = Add("snd_Mining", 0.5);
    inline static const Row PlanetEngineWithContact = Add("snd_EngineWithContact", 1);
    // The last row that All yields. A new row can follow it without changing the place of those
    // before.
    inline static const Row PlanetGroundDriving2    = Add("snd_GroundDriving2", 1);
    // clang-format on
};
