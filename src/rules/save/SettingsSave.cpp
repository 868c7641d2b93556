/*
 * Loads and stores the player's settings as five records in one object store per slot.
 * LoadSettings returns usable settings whatever it finds, with defaults in place of what failed,
 * and notes the outcome in two flags: _unreadable stops later saves, and damagedOnDisk has the old
 * file kept aside before the next one is written. SaveSettings stores through Store and announces
 * the moment when settings stop being kept. Each record reads and writes through one shared order
 * of fields.
 */
#include "rules/save/SettingsSave.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/storage/Fields.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "engine/storage/OutsideFile.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/input/GamePadButtons.h"

namespace {

std::string SettingsStoreName(int slot) {
    return "VT2_settings" + std::to_string(slot);
}

/// A record's key in the store is also its alias.
void ForEachRecord(SettingsSave& settings, auto&& visit) {
    visit("SettingsData", settings._settings);
    visit("ModsData", settings._mods);
    visit("SettingsData2", settings._settings2);
    visit("SettingsData3", settings._settings3);
    visit("SettingsData4", settings._settings4);
}

// Only the types of the records matter here; their values are not touched. Loading and storing
// both run this before they handle a record.
void RegisterAliases(SettingsSave& settings) {
    ForEachRecord(settings, []<class Record>(const char* key, Record&) { engine::amf::registerAlias<Record>(key); });
}

// Serves both directions: io is a FieldWriter or a FieldReader, and s is const when writing.
// Fields are matched by position, so changing the order here would put the values of existing
// files into the wrong fields.
void GeneralFields(auto&& io, auto& s) {
    io(s.sound_master, s.sound_music, s.sound_effects, s.graphics_particles, s.graphics_planets_displ);
    io(s.gameplay_assist, s.gameplay_control_invert, s.gameplay_autoZoom, s.lang, s.gameplay_zoom);
    io(s.gameplay_autoAttackAnswer);
}

void InterfaceFields(auto&& io, auto& s) {
    io(s.fps, s.UIScale, s.showNearShips, s.colorBG, s.hideCloudSaves, s.minimap, s.bindedButton, s.game_dynamic);
    io(s.autoEnergy, s.pauseInBG, s.showUIWithGamepad, s.autoTargetSelect, s.gamePad, s.saveVersion, s.showStats);
    io(s.selectByTap, s.stickControl, s.binded2Button, s.binded3Button, s.landscape);
}

void LightingFields(auto&& io, auto& s) {
    io(s.settingsLightingQuality, s.settingsLightingContrast, s.onlineTasks, s.reservedFlags, s.reserved);
}

void ModsFields(auto&& io, auto& s) {
    io(s.isStoryOn, s.StoryName, s.isStarsOn, s.StarsName, s.isTexturesOn, s.reserverName1);
    for (auto& spare : s.reserved) io(spare.on, spare.name);
}

/// Whether a record's own read passed over something that it held.
bool LeftOut(const auto& record) {
    // Settled at compile time, so a record without a leftOut member counts as whole. SettingsData2
    // and SettingsData3 set theirs while they are read.
    if constexpr (requires { record.leftOut; }) {
        return record.leftOut;
    } else {
        return false;
    }
}

/// Reads every record into the settings, and names on stderr what could not be read whole: a record that holds
/// something else or more, or an entry that is none of the records, as a newer game's might be. Whether all was read
/// whole. Throws when a record is damaged.
bool ReadRecords(const engine::ObjectStore& store, SettingsSave& settings) {
    // Starts with every key in the file. Each known record is struck off, even one read in part,
    // so what remains belongs to no record and nothing is reported twice.
    std::vector<std::string> others = store.keys();
    std::vector<std::string> notWhole;
    ForEachRecord(settings, [&](const char* key, auto& record) {
        const bool inPart = store.take(key, record) == engine::ObjectStore::Taken::InPart;
        if (inPart || LeftOut(record)) notWhole.emplace_back(key);
        std::erase(others, key);
    });
    if (notWhole.empty() && others.empty()) return true;
    std::vector<std::string> found;
    if (!notWhole.empty()) found.push_back("what it holds for " + join(notWhole, ", ") + " does not read whole");
    if (!others.empty()) {
        found.push_back(fmt::format("{} of its entries {} none of the settings' records", others.size(),
                                    others.size() == 1 ? "is" : "are"));
    }
    reportPartial(store.path(), join(found, "; ") +
                                    ", so what could be read is used, and the file is kept aside before the settings "
                                    "are stored over it");
    return false;
}

// The "=" belongs to the search: without it, looking for "L" would also find the row "L2=7". Gives
// the end of the list when the button has no row.
auto FindBinding(auto& rows, std::string_view button) {
    const std::string start = std::string(button) + "=";
    return std::ranges::find_if(rows, [&](const std::string& row) { return row.starts_with(start); });
}

}  // namespace

Ref<SettingsSave> SettingsSave::LoadSettings(int slot) {
    auto settings = makeRef<SettingsSave>();
    RegisterAliases(*settings);
    engine::files::ReadStatus found = engine::files::ReadStatus::Ok;
    if (const auto store = engine::ObjectStore::open(SettingsStoreName(slot), &found)) {
        bool whole = true;
        // When a record throws, whole keeps its true, so the failure has to be handled on its own
        // below.
        const std::optional<std::string> failure = engine::failureOf([&] { whole = ReadRecords(*store, *settings); });
        // The store named what follows its last entry that it could read.
        settings->damagedOnDisk = !whole || store->readInPart();
        if (failure) {
            reportSkipped(store->path(), *failure);
            // Starts over from defaults, so that records read before the failure are not mixed
            // with unread ones. The new object has lost the flag set above, which is why it is set
            // again.
            settings = makeRef<SettingsSave>();
            settings->damagedOnDisk = true;
        }
        // Empty until the player or the device chooses one. One that is refused was named, and is kept aside too.
        std::string& code = settings->_settings.lang;
        if (!code.empty()) {
            // Any difference between the code returned and the one saved means that the saved one
            // was refused.
            std::string plain = lang::PlainCodeOrEnglish(code, store->path());
            if (plain != code) settings->damagedOnDisk = true;
            code = std::move(plain);
        }
    } else {
        // Exactly one of the flags is set here. With damagedOnDisk and no file there is nothing to
        // keep aside, because Store first asks whether the file exists.
        settings->_unreadable = engine::files::leftAlone(found);
        settings->damagedOnDisk = !settings->_unreadable;
    }
    // Set last, since the object may have been replaced on the way.
    settings->_slot = slot;
    return settings;
}

bool SettingsSave::SaveSettings() {
    // Has to be asked before Store, whose result changes the answer. The event thus marks the
    // change only: a good save followed by two failed ones emits it once, and it can come again
    // after another good save.
    const bool keptSoFar = Kept();
    lastStored = Store();
    if (keptSoFar && !*lastStored) bus.emit(Events::SETTINGS_NOT_KEPT);
    return *lastStored;
}

bool SettingsSave::Kept() const {
    const engine::files::FolderUse use = engine::files::dataFolderUse();
    const bool toldAtStart =
        _unreadable || use == engine::files::FolderUse::InUse || use == engine::files::FolderUse::Unwritable;
    // Once a save has been tried, its result alone counts; until then the answer rests on what was
    // known at the start.
    return lastStored.value_or(!toldAtStart);
}

bool SettingsSave::Store() {
    // The file that the game may not read was named as the game started, and the title screen said what it means.
    if (_unreadable) return false;
    _settings2.saveVersion = SettingsData2::makeVersionSave();
    RegisterAliases(*this);
    engine::ObjectStore store(SettingsStoreName(_slot));
    // Encoding comes before the old file is moved or written over, so a failure here leaves the
    // disk as it was.
    const bool encoded = guarded("saving the settings", [&] {
        ForEachRecord(*this, [&](const char* key, const auto& record) { store.put(key, record); });
    });
    if (!encoded) return false;
    // The player may have taken the damaged file away in the meantime.
    if (damagedOnDisk && engine::files::exists(store.path()) && !engine::files::keepDamaged(store.path())) return false;
    // Reached only when no damaged file is in the way any more. If keeping it aside failed, the
    // flag is still set and the next save tries again.
    damagedOnDisk = false;
    return store.flush();
}

void SettingsData::writeExternal(engine::ByteArray& out) const {
    GeneralFields(engine::FieldWriter(out), *this);
}

void SettingsData::readExternal(engine::ByteArray& in) {
    GeneralFields(engine::FieldReader(in), *this);
}

double SettingsData2::makeVersionSave() {
    // Version 2, 5, 17 becomes 205017. Numbers keep the order of the versions as long as the
    // second part stays below 100 and the third below 1,000.
    return Main::version1 * 100'000 + Main::version2 * 1'000 + Main::version3;
}

void SettingsData2::writeExternal(engine::ByteArray& out) const {
    InterfaceFields(engine::FieldWriter(out), *this);
}

void SettingsData2::readExternal(engine::ByteArray& in) {
    InterfaceFields(engine::FieldReader(in), *this);
    const SettingsData2 defaults;
    // Tested as "not inside" so that a NaN, which fails every comparison, would be refused too.
    // The bounds themselves pass: 30 and 120 are kept.
    const bool rateRefused = !(fps >= 30 && fps <= 120);
    // Far outside what the settings screen offers, a scale leaves no screen on which to correct it.
    const bool scaleRefused = !(UIScale >= 0.5 && UIScale <= 3);
    const bool buttonRefused = binded2Button > 50;
    if (rateRefused) fps = defaults.fps;
    if (scaleRefused) UIScale = defaults.UIScale;
    if (buttonRefused) binded2Button = defaults.binded2Button;
    // A replaced value makes the whole load count as partial, so the file with the player's own
    // value is kept aside before the next save.
    leftOut = rateRefused || scaleRefused || buttonRefused;
    // These two always return to their defaults, whatever was stored. They still have to be read,
    // to keep the fields after them in position.
    pauseInBG = defaults.pauseInBG;
    game_dynamic = defaults.game_dynamic;
    isNew = false;
}

// Rebuilds the lookup from control id to button out of the "button=control" rows: "Fire=K3" puts
// the button named Fire under "K3". Rows without a second part or with an unknown button are
// dropped from the list too. When two rows name the same control, the later one wins the lookup,
// though both rows stay.
void SettingsData3::ProcessBinds() {
    gamePad_buttons.clear();
    std::vector<std::string> kept;
    for (std::string& row : gamePad_Bind) {
        const std::vector<std::string> parts = split(row, "=");
        const GamePadButtons* button = parts.size() >= 2 ? GamePadButtons::GetByName(parts[0]) : nullptr;
        if (!button) continue;
        gamePad_buttons[parts[1]] = button;
        kept.push_back(std::move(row));
    }
    gamePad_Bind = std::move(kept);
}

// Gives an empty string for a button without a row. Taking part 1 relies on ProcessBinds having
// dropped the rows that lack one.
std::string SettingsData3::GetBindValueByButtonName(std::string_view button) const {
    const auto row = FindBinding(gamePad_Bind, button);
    return row == gamePad_Bind.end() ? "" : split(*row, "=").at(1);
}

void SettingsData3::SetBindValueByButtonName(std::string_view button, std::string_view controlId) {
    std::string binding = std::string(button).append("=").append(controlId);
    const auto row = FindBinding(gamePad_Bind, button);
    (row == gamePad_Bind.end() ? gamePad_Bind.emplace_back() : *row) = std::move(binding);
    // Rebuilding everything also removes the control that the button had before. A row for a
    // button that GetByName does not know is dropped again here.
    ProcessBinds();
}

void SettingsData3::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(gamePadDeathZone, reserved, gamePad_Bind);
}

void SettingsData3::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(gamePadDeathZone, reserved);
    // A list of another kind is passed over, as the fields' reader passes it.
    const bool listed = engine::amf::readInto(in, gamePad_Bind);
    // Counted before ProcessBinds so that dropped rows show: 12 read and 11 kept sets leftOut.
    const std::size_t rows = gamePad_Bind.size();
    ProcessBinds();
    leftOut = !listed || gamePad_Bind.size() != rows;
}

void SettingsData4::writeExternal(engine::ByteArray& out) const {
    LightingFields(engine::FieldWriter(out), *this);
}

void SettingsData4::readExternal(engine::ByteArray& in) {
    LightingFields(engine::FieldReader(in), *this);
}

// A field added to ModsFields changes writing and reading together. Anywhere but after the spare
// pairs, it would shift what existing files hold.
void ModsData::writeExternal(engine::ByteArray& out) const {
    ModsFields(engine::FieldWriter(out), *this);
}

void ModsData::readExternal(engine::ByteArray& in) {
    ModsFields(engine::FieldReader(in), *this);
}
