// The in-flight HUD: the flight controls, the buttons and menus, and the readouts, drawn over the flight view and the
// galaxy map. It is also where action names become effects, whether a button, the gamepad or other code sent them.
//
// The start of play makes the one instance, before the first star system is entered. The implementation has one source
// file per concern, named in the sections below.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "rules/flight/SystemSurvey.h"
#include "world/ships/FlightInput.h"

namespace engine {
class TextField;
}
class CanvasButton;
class CargoBoxPanel;
class DropDownMenu;
class MessagePanel;
class MiniMap;
class PowerGauge;
class QuickPanel;
class RoundMenu;
class Ship;
class ShipInfo;
class SignalCircle;
class SlidingMenu;
class Spectrum;
class StationBase;
class StatusPanel;
class TargetPointer;
class VirtualStick;
class enemiesControl;
class weaponControl;
struct ArrowTarget;
struct DialogAnswer;
struct MarketSource;

class inGameUI : public engine::Container {
public:
    inGameUI();
    ~inGameUI() override;

    /// Null until a game is loaded.
    inline static WeakRef<inGameUI> _instance;
    /// The HUD is laid out for the galaxy map and not for flight.
    inline static bool prevVis = false;
    /// Lands on the system's body of that index, and returns whether it is one to land on. Wired at start-up.
    inline static std::function<bool(int)> CreatePlanetUniverse = [](int) { return false; };

    /// Arms the next weapon group, or with false puts the weapons away. Returns whether the ship is now attacking.
    bool onSetAttack(bool attack = true);
    /// Rebuilds the weapon and enemy lists for a player's ship that has been replaced.
    void OnPlayerShipReloaded();

private:
    struct MenuEntry;
    /// All that decides which elements show and where.
    struct Layout {
        bool mapShown = false;
        bool stickControl = false;
        bool showStats = false;
        bool minimap = false;
        bool touchControls = false;  ///< False while a gamepad has taken their place.
        std::array<int, 3> bindings{};

        bool operator==(const Layout&) const = default;
    };

    static constexpr int buttonSize = 17;
    static constexpr double canvasButtonD = 42;  ///< The diameter of a button of that size.
    static constexpr double borderOffset = 5;
    static constexpr double kButtonPitch = canvasButtonD + borderOffset;

    // inGameUI.cpp: the listeners, the frame and the dispatcher
    void Listen();
    void onEnterFrame(double dt);
    /// Help's pictures come to the card while the menu that opens help is out, and leave once neither it nor help is.
    void KeepHelpAhead();
    /// A failed auto-save, settings that could not be stored, or a win that the game services could not store, is told
    /// on the strip once the player can read it there, not behind a dialog or a screen such as the settings.
    void TellWhatIsNotKept();
    bool StripInView() const;
    void FastTick();
    void SlowTick();
    void OnButtonStartTouch(const std::string& action);
    void OnButtonEndTouch(const std::string& action);
    /// Says what the release of an action name does.
    void On(std::string_view action, std::function<void()> effect);

    // inGameUIBuild.cpp
    void Build();
    template <class Widget, class... Args>
    Ref<Widget> AddForFlight(Args&&... args);
    Ref<CanvasButton> AddButton(const MenuEntry& entry, engine::Point place);
    void AddMapTools();
    double AddPowerControls();
    void AddSideLists(double top);
    void AddActionButtons();
    void AddHeatAlert();
    void AddEnginePads();
    void AddBottomMenu();
    Ref<RoundMenu> AddRoundMenu(int radius, std::span<const MenuEntry> entries);
    void AddRoundMenus();
    void AddStick();
    void AddStatistics();

    // inGameUIVisibility.cpp
    static std::array<int, 3> Bindings();
    void SetVisibility(bool mapShown);
    void ShowFlightControls(const Layout& layout);
    void PlaceActionButtons(bool stickControl);
    void SetTopButtons(bool mapShown);
    /// Where the controls and the lines of the flight view, and the pilot's ship, are shown on the stage, one place
    /// each.
    std::vector<engine::Rect> TakenPlaces() const;

    // inGameUIControls.cpp: flying, firing and the function buttons
    void BindFlightActions();
    void onTouchEngine(FlightInput::Side side, const engine::TouchEvent& event);
    void SteerByStick(const engine::Touch& touch);
    void AttackManual(bool pressed);
    void onChangedWeaponsAttack();
    void AimAtPointer(Ship& ship) const;
    void RequestJump();
    void StartAutopilot();
    static void RunBindActionStart(int binding);
    static void RunBindActionEnd(int binding);

    // inGameUIModules.cpp: the modules that the pilot triggers by hand
    void BindModuleActions();
    void ToggleSpectrum();
    void OpenRepairScreen();

    // inGameUIScreens.cpp: menus, screens and maps
    void BindScreenActions();
    void BindMapActions();
    /// Opens or closes the one menu, and closes the others.
    void ToggleMenu(SlidingMenu& menu);
    std::array<SlidingMenu*, 6> Menus() const;

    // inGameUIStations.cpp: docking, station services and gates
    void BindStationActions();
    void onStationSelected(int index);
    /// Null for an index that the system does not have.
    StationBase* Station(int index) const;
    void HandOver(const StationBase& station) const;
    std::optional<std::vector<MarketSource>> MarketOf(const StationBase& station) const;
    void OpenMarket(const StationBase& station) const;
    void OpenMissionBoard(const StationBase& station) const;
    static void onGatesSelected();
    static void onDialogButtonEnd(const DialogAnswer& answer);

    // inGameUIPlanets.cpp: the system's bodies and the target
    void BindPlanetActions();
    void SystemChanged(const SystemObjects& bodies);
    void onPlanetSelected(int index);
    void OpenPlanetInfo();
    void RequestScan();
    void RequestLanding();
    static void ObjectDiscovered(const std::string& body);
    void SHIP_PositionChanged(engine::Point ship);
    void onSetArrowToObject(const ArrowTarget& target);

    // inGameUIReadouts.cpp
    void ShipInfoChanged(const ShipInfo& ship);
    void DrawInfo(const ShipInfo& ship);
    void ShowHeatAlert(bool overheating);
    void ShowShieldAlert(const ShipInfo& ship);

    std::vector<Ref<engine::DisplayObject>> MapHideElements;  ///< Shown in flight only.
    std::vector<Ref<engine::DisplayObject>> MapShowElements;  ///< Shown over the galaxy map only.
    Ref<CanvasButton> mapBtn, bottomMenuBtn, externalBtn, fireBtn;
    Ref<CanvasButton> fire2Btn, boostBtn;
    std::array<Ref<CanvasButton>, 3> functionButtons;
    Ref<engine::Image> leftEngineButton, rightEngineButton;
    Ref<VirtualStick> Stick;
    Ref<RoundMenu> shipMenu, portMenu, planetMenu, ownStationMenu, externalMenu;
    Ref<DropDownMenu> bottomMenu;
    Ref<PowerGauge> systemGauge, enginesGauge, weaponsGauge;
    Ref<StatusPanel> statusPanel;
    Ref<QuickPanel> quickPanel;
    Ref<weaponControl> weaponsInfo;
    Ref<enemiesControl> enemyInfo;
    Ref<MessagePanel> messages;
    Ref<CargoBoxPanel> cargoPanel;
    Ref<MiniMap> miniMap;
    Ref<Spectrum> spectrum;
    Ref<SignalCircle> signalWaves;
    Ref<engine::Image> redAlertLeft, redAlertRight;
    Ref<engine::TextField> fpsCounter;
    std::unique_ptr<TargetPointer> pointer;

    std::map<std::string, std::function<void()>, std::less<>> effects;
    std::optional<Layout> appliedLayout;
    bool helpAhead = false;
    bool failedSaveUntold = false;
    bool settingsNotKeptUntold = false;
    bool progressNotKeptUntold = false;
    int updateCounterSpectrum = 0;
    int updateCounterBoxPanel = 0;
    int checkMappedSkip = 0;
    int skippedShipExternalIconUpdate = 0;
    double attackButtonStartTime = 0;  ///< Milliseconds.
    double redAlertVisibleTime = 0;
    double shipSpeed = 0;  ///< As last reported.

    SystemSurvey survey;
    SystemObjects selectedPlanets;  ///< Those that hold a substance picked on the spectrum.
    std::vector<Ref<StationBase>> systemStations;
    // The last station and body tapped. Both outlive the system, so they may point at nothing.
    int selected_stationID = 0;
    int planetSelected = 0;
};
