/*
 * Applies changes to the player's karma, craft materials and discovery marks, and turns the whole
 * record into save bytes and back. The layout is one byte for each material, four single bytes,
 * then the wider fields. Both directions take the wider fields from one shared list, so their
 * order cannot drift apart, while the single bytes are listed once for writing and once for
 * reading and must be kept in step by hand.
 */
#include "rules/save/ExtraData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/storage/Fields.h"
#include "rules/common/Events.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"

using globalSettings::materialCountMax;

namespace {

constexpr double kMessageSeconds = 2;

/// 0 for an index outside the 32 bits.
std::uint32_t Bit(int index) {
    return index >= 0 && index < 32 ? 1U << index : 0;
}

/// What follows the single bytes.
void WideFields(auto&& io, auto& extra) {
    io(extra.arenaLastBattleTimeSec, extra.saveTime, extra.planetsDiscover1, extra.starDiscover1, extra.starDiscover2);
    io(extra.marketCounter, extra.restoredUnknownSave, extra.reservedBool2, extra.reservedBool3, extra.reservedBool4);
    io(extra.lastVisitedSystem, extra.MapBookmarks, extra.Fleet, extra.dailyTaskData);
}

}  // namespace

void ExtraData::AddKarma(int change) {
    // Summed in 64 bits so that a huge change cannot overflow before the clamp. Karma 95 with a
    // change of 10 ends at 100, though the message still says +10.
    karma = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{karma} + change, -kKarmaLimit, kKarmaLimit));
    const bool rose = change > 0;
    PlayCue(rose ? SoundCue::KarmaUp : SoundCue::KarmaDown);
    ShowMessage(text("KarmaChanged") + (rose ? "+" : "") + std::to_string(change), kMessageSeconds,
                rose ? TextColor::Green : TextColor::Red);
}

bool ExtraData::AddMaterial(const CraftMaterial* material, int count) {
    if (!material) return false;
    guarded("announcing a material", [&] { SendAction(ButtonNames::BUTTON_COLLECT_MATERIAL_ + material->_typeName); });

    int& held = materials.at(material->_id);
    if (held >= materialCountMax) return false;
    // The lower bound stops a removal at zero: with 3 held, a count of -5 takes only 3.
    held += std::clamp(count, -held, materialCountMax - held);
    ShowMessage(text("AddedMaterial") + material->Name(), kMessageSeconds, TextColor::Blue);
    PlayCue(SoundCue::infoSound);
    return true;
}

bool ExtraData::AddMaterialByName(std::string_view key, int count) {
    return AddMaterial(CraftMaterial::getByName(key), count);
}

void ExtraData::SetPlanetDiscover(int type) {
    planetsDiscover1 |= Bit(type);
}

bool ExtraData::GetPlanetDiscover(int type) const {
    return (planetsDiscover1 & Bit(type)) != 0;
}

void ExtraData::SetStarDiscover(int type) {
    starDiscover1 |= Bit(type);
    // Type 40 gives no bit in the first word and bit 8 in the second; type 5 gives -27 here, hence
    // no bit.
    starDiscover2 |= Bit(type - 32);
}

bool ExtraData::GetStarDiscover(int type) const {
    return (starDiscover1 & Bit(type)) != 0 || (starDiscover2 & Bit(type - 32)) != 0;
}

std::string ExtraData::saveTimeString() const {
    const DateFields date = Clock::localDate(saveTime);
    // Midnight shows as hour 24, and the month is counted from 0, hence the 1 added.
    return fmt::format("{:02}:{:02}:{:02} {:02}.{:02}.{:02}", date.hours == 0 ? 24 : date.hours, date.minutes,
                       date.seconds, date.day, date.month + 1, date.year % 100);
}

void ExtraData::writeExternal(engine::ByteArray& out) const {
    for (const int count : materials) out.writeByte(count);
    for (const int value : {karma, drunk, fleetMode, arenaLVL}) out.writeByte(value);
    WideFields(engine::FieldWriter(out), *this);
}

void ExtraData::readExternal(engine::ByteArray& in) {
    // More than a hold can take is cut, and named, with the save's other bounds.
    for (int& count : materials) count = in.readUnsignedByte();
    // Karma may be negative, so it alone among the single bytes is read as signed.
    karma = in.readByte();
    for (int* value : {&drunk, &fleetMode, &arenaLVL}) *value = in.readUnsignedByte();
    WideFields(engine::FieldReader(in), *this);
}
