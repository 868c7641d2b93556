// The player's settings: five records in a store of their own, which no saved game touches.
// The live one is `Game::save_settings`. A change holds at once and reaches the disk at the next `SaveSettings`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class ByteArray;
}

struct GamePadButtons;

/// Sound, graphics, flight and language.
struct SettingsData {
    double sound_master = 1;  ///< Caps the other two.
    double sound_music = 1;
    double sound_effects = 1;
    double graphics_particles = 3;        ///< 0 low to 3 very high.
    double graphics_planets_displ = 0.5;  ///< 0.25 low, 0.5 medium, 1 high.
    bool gameplay_assist = true;
    bool gameplay_control_invert = false;
    bool gameplay_autoZoom = true;
    std::string lang;  ///< Empty until the launcher fills in the device's language.
    double gameplay_zoom = 0.1;
    bool gameplay_autoAttackAnswer = true;

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

/// The frame rate, the HUD and the controls.
struct SettingsData2 {
    double fps = 60;
    double UIScale = 1.25;
    bool showNearShips = true;
    bool colorBG = true;
    bool hideCloudSaves = true;  ///< Stored and otherwise unused.
    bool minimap = true;
    std::uint32_t bindedButton = 0;  ///< The `BindButtons` row of the first function button.
    double game_dynamic = 1;         ///< Always 1 after a load.
    bool autoEnergy = true;
    bool pauseInBG = true;  ///< Always true after a load.
    bool showUIWithGamepad = true;
    bool autoTargetSelect = true;
    std::uint32_t gamePad = 0;  ///< Stored and otherwise unused.
    double saveVersion = 1;     ///< The version that last saved the settings.
    bool showStats = false;
    bool selectByTap = false;
    bool stickControl = true;
    std::uint32_t binded2Button = 0;
    std::uint32_t binded3Button = 0;
    bool landscape = true;

    bool isNew = true;  ///< The record was not read from the store: this is a first start. Not stored.
    /// The last read refused a value that no game stores, and used the default in its place. Not stored.
    bool leftOut = false;

    /// The running version as one number.
    static double makeVersionSave();
    bool isSameVersion() const { return saveVersion == makeVersionSave(); }

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

/// The gamepad.
struct SettingsData3 {
    double gamePadDeathZone = 0.07;
    std::array<double, 12> reserved{};
    std::vector<std::string> gamePad_Bind;  ///< Rows of "button name=control id".

    /// The button of each bound control id, as of the last `ProcessBinds`. Not stored.
    std::map<std::string, const GamePadButtons*, std::less<>> gamePad_buttons;
    /// The last read found no list of rows, or rows that bind nothing, which no game stores. Not stored.
    bool leftOut = false;

    /// Drops the rows that bind nothing and rebuilds `gamePad_buttons`.
    void ProcessBinds();
    /// The id of the control bound to a button, or "".
    std::string GetBindValueByButtonName(std::string_view button) const;
    /// Binds a control to a button, in place of the one it had.
    void SetBindValueByButtonName(std::string_view button, std::string_view controlId);

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

/// Lighting and online tasks.
struct SettingsData4 {
    int settingsLightingQuality = 0;  ///< 0 off, 1 low, 2 high.
    double settingsLightingContrast = 0.4;
    bool onlineTasks = false;
    std::array<bool, 3> reservedFlags{};
    std::array<double, 10> reserved{};

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

/// Which kinds of player mods are loaded. The names are stored and otherwise unused.
struct ModsData {
    bool isStoryOn = false;
    std::string StoryName;
    bool isStarsOn = false;
    std::string StarsName;
    bool isTexturesOn = false;
    std::string reserverName1;

    struct Reserved {
        bool on = false;
        std::string name;
    };
    std::array<Reserved, 4> reserved{};

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

class SettingsSave : public RefCounted {
public:
    /// The one slot that the game uses.
    static constexpr int kSlot = 4;

    /// A missing record has its defaults; a damaged store gives defaults throughout and is left alone until the first
    /// save, which keeps it aside first. So is a store read in part, which gives what could be read: one that holds a
    /// record that does not read whole, a value that no game stores (which keeps its default), an entry that is none
    /// of the records, or bytes after its last entry.
    static Ref<SettingsSave> LoadSettings(int slot = kSlot);
    /// Stamps the version and writes all five records. On failure the stored settings stay as they were; a failure
    /// while `Kept` held sends `SETTINGS_NOT_KEPT`, so that a run of them is told once.
    bool SaveSettings();
    /// Whether changes reach the disk, as far as the game knows: as the last store went, and before the first, unless
    /// the start found that none can be kept (the settings may not be read, or the data folder is another game's or
    /// may not be written), which the title screen has told.
    bool Kept() const;

    SettingsData _settings;
    SettingsData2 _settings2;
    SettingsData3 _settings3;
    SettingsData4 _settings4;
    ModsData _mods;
    /// The stored settings are there, but the game may not read them: they are never written over, and these hold
    /// for this run alone.
    bool _unreadable = false;

private:
    bool Store();

    int _slot = kSlot;
    std::optional<bool> lastStored;
    /// The stored settings could not be read whole: they are kept aside before they are written over.
    bool damagedOnDisk = false;
};
