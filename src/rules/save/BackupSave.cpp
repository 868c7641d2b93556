/*
 * Exports saves to backup files and reads them back. An export shifts the owner's id, writes it
 * ahead of the save stream and XORs the whole with the key; `DecodeFile` undoes this in reverse,
 * so both sides need the same key and shift from the configuration. Files are handled in slot
 * order, and both directions stop at the first one that fails, though a missing file is merely
 * passed over on loading.
 */
#include "rules/save/BackupSave.h"

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/OutsideFile.h"
#include "rules/common/Main.h"

using namespace engine;

namespace {

// Each surrogate range spans 0x400 units and carries ten bits of a character, so clearing those
// ten bits tells which range a unit lies in.
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kFirstPaired = 0x10000;
constexpr char32_t kSurrogateBits = 0x3FF;

std::string FileName(std::size_t index) {
    return "Save" + std::to_string(index + 1) + ".SOL";
}

std::string FilePath(std::size_t index) {
    return files::dataPath(FileName(index));
}

/// Lenient where the usual decoder is strict: a shift can leave half a surrogate pair, which must come back as it is.
std::u16string ToUnits(std::string_view utf8) {
    std::u16string units;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        // Each threshold passed means one more byte: 0xE2 passes two, so two bytes follow, and the
        // mask 0x3F >> 2 leaves 2 as its top bits.
        int following = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
        char32_t character = following == 0 ? lead : lead & 0x3F >> following;
        // Text that ends within a character yields the bits read so far instead of reading past
        // the end.
        for (; following > 0 && at < utf8.size(); --following) character = character << 6 | (utf8[at++] & 0x3F);
        if (character >= kFirstPaired) {
            // U+1F600 becomes 0xD83D here and 0xDE00 below. Taking off 0x10000 leaves the low ten
            // bits as they are, so the second half can use the character itself.
            units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
            character = kLowSurrogates + (character & kSurrogateBits);
        }
        units += static_cast<char16_t>(character);
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string utf8;
    for (std::size_t at = 0; at < units.size();) {
        char32_t character = units[at++];
        // Half a pair without its mate is encoded by itself in three bytes, which `ToUnits` turns
        // back into the same unit.
        const bool paired = (character & ~kSurrogateBits) == kHighSurrogates && at < units.size() &&
                            (units[at] & ~kSurrogateBits) == kLowSurrogates;
        if (paired) character = kFirstPaired + ((character & kSurrogateBits) << 10 | (units[at++] & kSurrogateBits));
        const int following = (character >= 0x80) + (character >= 0x800) + paired;
        // The low byte of 0xFF80 >> `following` is the lead byte's marker: 0xC0, 0xE0 or 0xF0 for
        // one, two or three following bytes. U+20AC thus gives E2 82 AC.
        utf8 += static_cast<char>(following == 0 ? character : 0xFF80 >> following | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return utf8;
}

/// Every UTF-16 unit moved by `shift`, modulo 65536.
std::string Shifted(std::string_view id, int shift) {
    std::u16string units = ToUnits(id);
    // The cast wraps around, so the negated shift restores every unit: with a shift of 5, 0xFFFE
    // becomes 3, and 3 - 5 is 0xFFFE again.
    for (char16_t& unit : units) unit = static_cast<char16_t>(unit + shift);
    return ToUtf8(units);
}

/// Nothing for another player's file. Throws when the file is too short to name its owner.
std::optional<Save::Decoded> DecodeFile(const std::string& content, std::string_view ownerId) {
    ByteArray in(encrypter::applyXor(toBytes(content), config().backupKey));
    const std::string owner = Shifted(in.readUTF(), -config().backupIdShift);
    const bool own = !owner.empty() && contains(owner, ownerId);
    // Another player's file is turned away before its save is decoded. Where `isZQversion` holds
    // it is taken but marked, and that mark closes the leaderboards.
    if (!own && !Main::isZQversion) return std::nullopt;

    Save::Decoded decoded = Save::GetSaveFromBytes(in.readBytes(in.bytesAvailable()));
    if (Main::isZQversion) decoded.save->_extra.restoredUnknownSave = !own;
    return decoded;
}

}  // namespace

Bytes encrypter::applyXor(Bytes bytes, std::string_view key) {
    // An empty key would make the remainder below a division by zero.
    if (key.empty()) return bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return bytes;
}

bool BackupSave::NeedsSignIn() {
    return !Main::isPC && !Main::isIOS && !Main::isZQversion;
}

const std::string& BackupSave::saveFolder() {
    return files::dataFolder();
}

BackupSave::Exported BackupSave::SaveToFile(std::span<const Ref<Save>> saves, std::string_view ownerId) {
    Exported exported;
    if (!files::createFolder(saveFolder())) return {.ok = false};
    // This counts as a successful export with nothing written; the caller sees it from the empty
    // `written`.
    if (NeedsSignIn() && ownerId.empty()) return exported;

    const std::string owner = Shifted(ownerId, config().backupIdShift);
    // `writeUTF` stores the length in 16 bits. It is measured after the shift, which can turn a
    // one-byte character into one of three bytes.
    if (owner.size() > UINT16_MAX) return {.ok = false};
    for (std::size_t i = 0; i < saves.size(); ++i) {
        // A slot that holds no readable game leaves the backup of what it once held.
        if (saves[i]->_damaged) continue;
        const std::optional<Bytes> stream = Save::CreateByteSave(*saves[i]);
        bool written = stream.has_value();
        if (written) {
            ByteArray out;
            out.writeUTF(owner);
            out.writeBytes(*stream);
            // The size is held against the limit that `LoadFiles` reads with, and a file that
            // fails this check is not written.
            written = engine::readsBack(FilePath(i), out.bytes().size(), engine::limits::kSave) &&
                      files::write(FilePath(i), toContent(encrypter::applyXor(out.bytes(), config().backupKey)));
        }
        if (!written) {
            exported.ok = false;
            exported.failed = FileName(i);
            exported.inPlace = Save::WhatStandsAt(FilePath(i));
            return exported;
        }
        exported.written.push_back(FileName(i));
    }
    return exported;
}

BackupSave::Files BackupSave::LoadFiles(std::string_view ownerId) {
    if (!files::isFolder(saveFolder())) return {Files::Status::NoFolder};
    Files found;
    for (std::size_t i = 0; i < found.saves.size(); ++i) {
        const std::string path = FilePath(i);
        const files::ReadStatus status = takeFile(path, engine::limits::kSave, [&](const std::string& content) {
            found.saves[i] = DecodeFile(content, ownerId);
        });
        if (status == files::ReadStatus::Missing) continue;
        // A fresh result goes back here, so games already read from earlier slots are not handed
        // over.
        if (status != files::ReadStatus::Ok) return {Files::Status::Unreadable};
        if (!found.saves[i]) {
            // A damaged owner text cannot be told from another player's.
            reportSkipped(path, "it belongs to another player, or its owner's name is damaged");
            ++found.leftOut;
        } else if (!found.saves[i]->damage.empty()) {
            // A damaged save is named but stays in `saves`, and does not count as left out.
            reportSkipped(path, found.saves[i]->damage);
        }
    }
    return found;
}
